<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AddValueDialog</name>
    <message>
        <source>Add values to the watch list</source>
        <translation>向监视列表添加数值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No values are known yet. Close this, and learn what the vehicle sends or open its data sheets; or name an object below.</source>
        <translation>还没有已知的数值。请关闭此窗口，学习车辆发送的内容或打开其数据表；或在下面指定一个对象。</translation>
    </message>
    <message>
        <source>Or as&amp;k for (node:index:sub-index)</source>
        <translation>或询问(&amp;K)（节点:索引:子索引）</translation>
    </message>
    <message>
        <source>every %1 ms</source>
        <translation>每 %1 ms</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Node (1 to 127), index (hexadecimal) and sub-index: 2:6040:1</source>
        <translation>节点（1 至 127）、索引（十六进制）和子索引：2:6040:1</translation>
    </message>
    <message>
        <source>An object that the node is asked for by SDO uploads</source>
        <translation>通过 SDO 上传向节点询问的对象</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The snapshot is too large for the archive, or holds what no file can. Save it as a file.</source>
        <translation>快照对档案库来说太大，或包含任何文件都不能包含的内容。请将其保存为文件。</translation>
    </message>
</context>
<context>
    <name>ArchiveAddress</name>
    <message>
        <source>An archive is a file or begins with &quot;postgresql://&quot;, not with &quot;%1&quot;.</source>
        <translation>档案库是一个文件，或以“postgresql://”开头，而不是“%1”。</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; of the archive&apos;s address is not known, or its value is no good.</source>
        <translation>档案库地址中的选项“%1”未知，或其值无效。</translation>
    </message>
    <message>
        <source>The archive&apos;s address is no good. It looks like this: postgresql://user:password@host/database. Write special characters of the password as %40 and the like.</source>
        <translation>档案库地址无效。格式如下：postgresql://用户:密码@主机/数据库。密码中的特殊字符请写成 %40 之类的形式。</translation>
    </message>
</context>
<context>
    <name>ArchiveAddressDialog</name>
    <message>
        <source>Where the archive is</source>
        <translation>档案的位置</translation>
    </message>
    <message>
        <source>On this &amp;computer</source>
        <translation>在本机(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Elsewhere</source>
        <translation>其他位置(&amp;E)</translation>
    </message>
    <message>
        <source>Another file, or a database that several desks share:</source>
        <translation>另一个文件，或多个工位共用的数据库：</translation>
    </message>
</context>
<context>
    <name>ArchiveBrowser</name>
    <message>
        <source>This is the first visit of the vehicle.</source>
        <translation>这是该车辆的第一次到访。</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) deleted.</source>
        <translation>
            <numerusform>已删除 %n 次到访。</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message>
        <source>The archive has all of it already.</source>
        <translation>档案中已有全部内容。</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) added.</source>
        <translation>
            <numerusform>已添加 %n 次到访。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArchiveDatabase</name>
    <message>
        <source>Qt&apos;s driver %1 for the archive is missing. Install it, for example the package %2.</source>
        <translation>缺少档案库所需的 Qt 驱动 %1。请安装，例如软件包 %2。</translation>
    </message>
    <message>
        <source>There is no archive %1. Look whether the name is right and its folder is there.</source>
        <translation>没有档案库 %1。请检查名称是否正确、文件夹是否存在。</translation>
    </message>
    <message>
        <source>%1 is a folder and no archive. Choose a file.</source>
        <translation>%1 是文件夹，不是档案库。请选择一个文件。</translation>
    </message>
    <message>
        <source>The file %1 is no archive. Choose another one.</source>
        <translation>文件 %1 不是档案库。请选择其他文件。</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Search: serial number, vehicle, customer, note, date ...</source>
        <translation>搜索：序列号、车辆、客户、备注、日期 ...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Where it is...</source>
        <translation>位置(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>比较(&amp;C)</translation>
    </message>
    <message>
        <source>With the visit before, or the two that are chosen with each other</source>
        <translation>与前一次到访比较，或比较选中的两次</translation>
    </message>
    <message>
        <source>Re&amp;port...</source>
        <translation>报告(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Notes...</source>
        <translation>备注(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Na&amp;me vehicle...</source>
        <translation>命名车辆(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>删除(&amp;D)...</translation>
    </message>
    <message>
        <source>Over &amp;time:</source>
        <translation>随时间变化(&amp;T)：</translation>
    </message>
    <message>
        <source>No visit of this vehicle has this value.</source>
        <translation>该车辆的到访记录中没有此值。</translation>
    </message>
    <message>
        <source>The archive is being asked ...</source>
        <translation>正在查询档案 ...</translation>
    </message>
    <message>
        <source>Nothing is kept yet. Every check-up and every read comes in here by itself.</source>
        <translation>尚无记录。每次检查和读取都会自动保存到这里。</translation>
    </message>
    <message>
        <source>Nothing is found. All words have to be there: serial number, customer, date ...</source>
        <translation>未找到。所有词都必须出现：序列号、客户、日期 ...</translation>
    </message>
    <message>
        <source>The archive is %1</source>
        <translation>档案位于 %1</translation>
    </message>
    <message>
        <source>Export visit</source>
        <translation>导出到访记录</translation>
    </message>
    <message>
        <source>Check-up (*.dxsnap)</source>
        <translation>检查记录 (*.dxsnap)</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n visit(s) for good?</source>
        <translation>
            <numerusform>永久删除 %n 次到访？</numerusform>
        </translation>
    </message>
    <message>
        <source>What was read then is gone. Export it first if it may be needed.</source>
        <translation>当时读取的内容将会丢失。如可能还需要，请先导出。</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name vehicle</source>
        <translation>命名车辆</translation>
    </message>
    <message>
        <source>Name; empty for the serial number:</source>
        <translation>名称；留空则使用序列号：</translation>
    </message>
    <message>
        <source>Import into the archive</source>
        <translation>导入到档案</translation>
    </message>
    <message>
        <source>Vehicles and archives (*.dxsnap *.dxxml *.dxarchive)</source>
        <translation>车辆和档案 (*.dxsnap *.dxxml *.dxarchive)</translation>
    </message>
    <message>
        <source>Mo&amp;re</source>
        <translation>更多(&amp;M)</translation>
    </message>
</context>
<context>
    <name>ArchiveSchema</name>
    <message>
        <source>The archive %1 was made by a newer program. It takes at least the version of the program that made it.</source>
        <translation>档案库 %1 由较新的程序创建。至少需要创建它的程序版本。</translation>
    </message>
    <message>
        <source>The file %1 belongs to another program and is no archive. Choose another one.</source>
        <translation>文件 %1 属于另一个程序，不是档案库。请选择其他文件。</translation>
    </message>
</context>
<context>
    <name>ArchiveTransfer</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>BackgroundRecording</name>
    <message>
        <source>The disk of %1 has taken nothing for too long: recording has ended.</source>
        <translation>%1 所在的磁盘太久没有写入任何数据：记录已结束。</translation>
    </message>
</context>
<context>
    <name>BatteryOffer</name>
    <message>
        <source>Ask node %1 for its cells</source>
        <translation>询问节点 %1 的电芯</translation>
    </message>
    <message>
        <source>Node %1 is asked for its cells ...</source>
        <translation>正在询问节点 %1 的电芯 ...</translation>
    </message>
    <message>
        <source>No cell of node %1 has answered yet.</source>
        <translation>节点 %1 还没有电芯应答。</translation>
    </message>
</context>
<context>
    <name>BatteryQuestions</name>
    <message>
        <source>It is not known whether node %1 has cells.</source>
        <translation>不知道节点 %1 是否有电芯。</translation>
    </message>
    <message>
        <source>Node %1 tells of no cells.</source>
        <translation>节点 %1 没有说明任何电芯。</translation>
    </message>
    <message>
        <source>Battery of node %1: %2 cells are asked for, every %3 s.</source>
        <translation>节点 %1 的电池：每 %3 s 询问 %2 个电芯。</translation>
    </message>
    <message>
        <source>Node %1, object %2: %3</source>
        <translation>节点 %1，对象 %2：%3</translation>
    </message>
    <message>
        <source>Node %1 tells of %2 cells. Only the first %3 are asked for.</source>
        <translation>节点 %1 说明有 %2 个电芯。只询问前 %3 个。</translation>
    </message>
</context>
<context>
    <name>BatteryView</name>
    <message>
        <source>Battery of node %1, cells %2</source>
        <translation>节点 %1 的电池，电芯 %2</translation>
    </message>
    <message>
        <source>Cells: %1 (cell %2) to %3 (cell %4), spread %5</source>
        <translation>电芯：%1（电芯 %2）至 %3（电芯 %4），压差 %5</translation>
    </message>
    <message>
        <source>%1; %2 of %3 have answered</source>
        <translation>%1；%3 个中有 %2 个已应答</translation>
    </message>
</context>
<context>
    <name>BundleDialog</name>
    <message>
        <source>&amp;Mask serial numbers, names, notes and paths</source>
        <translation>隐去序列号、姓名、备注和路径(&amp;M)</translation>
    </message>
    <message>
        <source>Save support bundle</source>
        <translation>保存支持包</translation>
    </message>
    <message>
        <source>The same one everywhere by the same stand-in, within the frames too. Nobody can tell what it stood for.</source>
        <translation>相同内容在各处都用同一个替代词替换，帧内也一样。谁也无法得知它原来是什么。</translation>
    </message>
    <message>
        <source>One file for who is to help: the check-up that is shown with all its values, the frames of the last minutes, events, messages, and what this computer is.</source>
        <translation>供协助者使用的一个文件：当前显示的检查及其全部数值、最近几分钟的帧、事件、消息，以及本计算机的信息。</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BundleFile</name>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>无法写入文件 %1：%2。</translation>
    </message>
    <message>
        <source>The file %1 is far too large for a support bundle.</source>
        <translation>文件 %1 太大，不可能是支持包。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>无法读取文件 %1：%2。</translation>
    </message>
    <message>
        <source>The support bundle %1 cannot be opened: %2.</source>
        <translation>无法打开支持包 %1：%2。</translation>
    </message>
    <message>
        <source>The support bundle %1 has no trace.</source>
        <translation>支持包 %1 中没有报文记录。</translation>
    </message>
</context>
<context>
    <name>BundleFiles</name>
    <message>
        <source>The support bundle %1 has no snapshot that can be used.</source>
        <translation>支持包 %1 中没有可用的快照。</translation>
    </message>
    <message>
        <source>Save support bundle</source>
        <translation>保存支持包</translation>
    </message>
    <message>
        <source>Support bundle (*.zip)</source>
        <translation>支持包 (*.zip)</translation>
    </message>
    <message>
        <source>support bundle</source>
        <translation>支持包</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
</context>
<context>
    <name>BundleManifest</name>
    <message>
        <source>it is no support bundle</source>
        <translation>这不是支持包</translation>
    </message>
    <message>
        <source>it was made by a newer version of the program (format %1)</source>
        <translation>它由更新版本的程序生成（格式 %1）</translation>
    </message>
</context>
<context>
    <name>BundleReading</name>
    <message>
        <source>it is no support bundle: it has no manifest.json</source>
        <translation>这不是支持包：其中没有 manifest.json</translation>
    </message>
    <message>
        <source>its manifest.json cannot be used: %1</source>
        <translation>其中的 manifest.json 无法使用：%1</translation>
    </message>
    <message>
        <source>%1 of the bundle was not opened: %2</source>
        <translation>支持包中的 %1 未打开：%2</translation>
    </message>
    <message>
        <source>It is missing.</source>
        <translation>该文件缺失。</translation>
    </message>
    <message>
        <source>It is not the file that was put in: somebody has changed it.</source>
        <translation>它不是当初放入的文件：有人改动过它。</translation>
    </message>
    <message>
        <source>It is far too large.</source>
        <translation>该文件太大。</translation>
    </message>
</context>
<context>
    <name>BundleWriting</name>
    <message>
        <source>This is a support bundle: what %1 knew of a vehicle on %2.</source>
        <translation>这是一个支持包：%1 在 %2 所掌握的车辆信息。</translation>
    </message>
    <message>
        <source>Open it with &quot;draxel %1&quot;, or read its files one by one:</source>
        <translation>用 &quot;draxel %1&quot; 打开，或逐个阅读其中的文件：</translation>
    </message>
    <message>
        <source>bundle.zip</source>
        <translation>bundle.zip</translation>
    </message>
    <message>
        <source>manifest.json    which files there are, with their SHA-256</source>
        <translation>manifest.json    文件清单及其 SHA-256</translation>
    </message>
    <message>
        <source>snapshot.dxsnap  what every device answered, with what could not be read and why</source>
        <translation>snapshot.dxsnap  每个设备的应答，以及哪些未能读取及其原因</translation>
    </message>
    <message>
        <source>checkup.json     what is wrong with the vehicle, and what to do</source>
        <translation>checkup.json     车辆存在的问题及处理办法</translation>
    </message>
    <message>
        <source>trace.log.gz     the frames of the bus, as candump writes them</source>
        <translation>trace.log.gz     总线上的帧，格式与 candump 相同</translation>
    </message>
    <message>
        <source>events.json      what happened on the bus</source>
        <translation>events.json      总线上发生的事件</translation>
    </message>
    <message>
        <source>messages.txt     what the program told its user</source>
        <translation>messages.txt     程序给用户的消息</translation>
    </message>
    <message>
        <source>system.json      the program, the computer and the adapter</source>
        <translation>system.json      程序、计算机和适配器</translation>
    </message>
    <message>
        <source>Serial numbers, names, notes and paths are masked: the same one everywhere by the same word or number. Nobody can tell what it was.</source>
        <translation>序列号、姓名、备注和路径已隐去：相同内容在各处都用同一个词或数替换。谁也无法得知它原来是什么。</translation>
    </message>
    <message>
        <source>Nothing is masked: serial numbers and notes stand in it as they are.</source>
        <translation>未隐去任何内容：序列号和备注均为原文。</translation>
    </message>
</context>
<context>
    <name>BusAddress</name>
    <message>
        <source>&quot;%1&quot; names no bus. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>“%1” 不是总线名称。请写成 PLUGIN:INTERFACE 的形式，例如 socketcan:can0。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no back end before the colon. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>“%1” 的冒号前没有驱动名称。请写成 PLUGIN:INTERFACE 的形式，例如 socketcan:can0。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no interface after the colon. Write it as PLUGIN:INTERFACE, for example socketcan:can0.</source>
        <translation>“%1” 的冒号后没有接口名称。请写成 PLUGIN:INTERFACE 的形式，例如 socketcan:can0。</translation>
    </message>
</context>
<context>
    <name>BusConnection</name>
    <message>
        <source>The attempt to connect was ended by another one.</source>
        <translation>该连接尝试已被另一次连接终止。</translation>
    </message>
    <message>
        <source>The bus %1 cannot be used. %2</source>
        <translation>无法使用总线 %1。%2</translation>
    </message>
</context>
<context>
    <name>BusOpener</name>
    <message>
        <source>The interface %1 does not take the bit rate %2. Setting it needs the library libsocketcan and the right to configure interfaces. By hand: run &quot;%3&quot; and &quot;%4&quot;, then connect without a bit rate.</source>
        <translation>接口 %1 不接受波特率 %2。设置波特率需要 libsocketcan 库和配置接口的权限。手动设置：运行“%3”和“%4”，然后在不指定波特率的情况下连接。</translation>
    </message>
</context>
<context>
    <name>BusReport</name>
    <message>
        <source>starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Pre-operational</source>
        <translation>预运行</translation>
    </message>
    <message>
        <source>Node 1, the bus controller, was not heard. Without it nothing is read. Is the vehicle switched on, and does node 1 send a heartbeat?</source>
        <translation>未收到总线控制器（节点 1）的信号。没有它将不会读取任何数据。车辆是否已开机？节点 1 是否发送心跳？</translation>
    </message>
    <message>
        <source>Stopped, so that they answer no SDO: node %1. The read ends at the first of them; restart the vehicle, or start these nodes by NMT.</source>
        <translation>处于停止状态，不应答 SDO：节点 %1。读取会在其中第一个节点处结束；请重新启动车辆，或通过 NMT 启动这些节点。</translation>
    </message>
    <message>
        <source>Heard, %1: node %2</source>
        <translation>已发现，%1：节点 %2</translation>
    </message>
    <message>
        <source>Started again (boot-up message): node %1</source>
        <translation>已重新启动（启动报文）：节点 %1</translation>
    </message>
    <message>
        <source>Now %1: node %2</source>
        <translation>现为%1：节点 %2</translation>
    </message>
    <message>
        <source>Not heard any more: node %1</source>
        <translation>不再收到信号：节点 %1</translation>
    </message>
    <message>
        <source>Connected to %1 again.</source>
        <translation>已重新连接到 %1。</translation>
    </message>
    <message>
        <source>The connection to %1 is lost. %2 It is made again as soon as the interface is back.</source>
        <translation>与 %1 的连接已丢失。%2 接口恢复后将自动重新连接。</translation>
    </message>
    <message>
        <source>Disconnected from %1.</source>
        <translation>已断开与 %1 的连接。</translation>
    </message>
    <message>
        <source>Read started: looking for nodes.</source>
        <translation>读取已开始：正在查找节点。</translation>
    </message>
    <message>
        <source>The CAN interface %1 works without errors again.</source>
        <translation>CAN 接口 %1 已恢复无错误工作。</translation>
    </message>
    <message>
        <source>The CAN interface %1 has dropped received frames (overrun).</source>
        <translation>CAN 接口 %1 丢失了接收的帧（溢出）。</translation>
    </message>
    <message>
        <source>Started, but no heartbeat has followed (is object 1017h zero?): node %1</source>
        <translation>已启动，但之后没有心跳（对象 1017h 是否为零？）：节点 %1</translation>
    </message>
</context>
<context>
    <name>BusSettings</name>
    <message>
        <source>&quot;%1&quot; is no bit rate. Give it in bit/s, for example 250000.</source>
        <translation>“%1” 不是波特率。请以 bit/s 为单位指定，例如 250000。</translation>
    </message>
</context>
<context>
    <name>BusWords</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation>正在连接 %1 ...</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 kbit/s.</source>
        <translation>已连接到 %1，%2 kbit/s。</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>已连接到 %1。</translation>
    </message>
    <message>
        <source>The bus %1 cannot be opened: %2</source>
        <translation>无法打开总线 %1：%2</translation>
    </message>
    <message>
        <source>The interface %1 is there.</source>
        <translation>接口 %1 已就绪。</translation>
    </message>
    <message>
        <source>%1 is down: run &quot;%2&quot;.</source>
        <translation>%1 已关闭：请运行“%2”。</translation>
    </message>
    <message>
        <source>There is no interface %1. Check that the adapter is plugged in.</source>
        <translation>没有接口 %1。请检查适配器是否已插好。</translation>
    </message>
    <message>
        <source>The interface %1 was removed and came back.</source>
        <translation>接口 %1 被移除后又恢复。</translation>
    </message>
    <message>
        <source>The CAN interface %1 counts many bus errors.</source>
        <translation>CAN 接口 %1 的总线错误计数较高。</translation>
    </message>
    <message>
        <source>The CAN interface %1 is error-passive: nobody acknowledges its frames, or they arrive broken. Check bit rate, wiring and termination.</source>
        <translation>CAN 接口 %1 处于错误被动状态：没有节点应答其帧，或帧到达时已损坏。请检查波特率、接线和终端电阻。</translation>
    </message>
    <message>
        <source>The CAN interface %1 is bus-off: it has left the bus after too many errors. Check bit rate, wiring and termination, then restart the interface, or disconnect and connect.</source>
        <translation>CAN 接口 %1 处于总线关闭 (bus-off) 状态：错误过多，已脱离总线。请检查波特率、接线和终端电阻，然后重新启动接口，或断开后重新连接。</translation>
    </message>
</context>
<context>
    <name>CanOpen</name>
    <message>
        <source>The toggle bit did not alternate</source>
        <translation>翻转位未交替变化</translation>
    </message>
    <message>
        <source>The SDO protocol timed out</source>
        <translation>SDO 协议超时</translation>
    </message>
    <message>
        <source>The command specifier is not valid or unknown</source>
        <translation>命令字无效或未知</translation>
    </message>
    <message>
        <source>The block size is not valid</source>
        <translation>块大小无效</translation>
    </message>
    <message>
        <source>The sequence number is not valid</source>
        <translation>序号无效</translation>
    </message>
    <message>
        <source>The checksum is wrong</source>
        <translation>校验和错误</translation>
    </message>
    <message>
        <source>The device is out of memory</source>
        <translation>设备内存不足</translation>
    </message>
    <message>
        <source>The access to the object is not supported</source>
        <translation>不支持对该对象的访问</translation>
    </message>
    <message>
        <source>The object can only be written</source>
        <translation>该对象只可写</translation>
    </message>
    <message>
        <source>The object can only be read</source>
        <translation>该对象只可读</translation>
    </message>
    <message>
        <source>The object does not exist</source>
        <translation>该对象不存在</translation>
    </message>
    <message>
        <source>The object cannot be mapped to a PDO</source>
        <translation>该对象无法映射到 PDO</translation>
    </message>
    <message>
        <source>The mapped objects exceed the length of a PDO</source>
        <translation>映射的对象超出 PDO 长度</translation>
    </message>
    <message>
        <source>The parameter is incompatible</source>
        <translation>参数不兼容</translation>
    </message>
    <message>
        <source>The device has an internal incompatibility</source>
        <translation>设备内部不兼容</translation>
    </message>
    <message>
        <source>The access failed because of a hardware error</source>
        <translation>因硬件错误访问失败</translation>
    </message>
    <message>
        <source>The length does not match the data type</source>
        <translation>长度与数据类型不符</translation>
    </message>
    <message>
        <source>There are more bytes than the data type has</source>
        <translation>字节数多于数据类型的长度</translation>
    </message>
    <message>
        <source>There are fewer bytes than the data type has</source>
        <translation>字节数少于数据类型的长度</translation>
    </message>
    <message>
        <source>The sub-index does not exist</source>
        <translation>子索引不存在</translation>
    </message>
    <message>
        <source>The value is not valid</source>
        <translation>值无效</translation>
    </message>
    <message>
        <source>The value is too high</source>
        <translation>值过大</translation>
    </message>
    <message>
        <source>The value is too low</source>
        <translation>值过小</translation>
    </message>
    <message>
        <source>The maximum is less than the minimum</source>
        <translation>最大值小于最小值</translation>
    </message>
    <message>
        <source>The resource is not available</source>
        <translation>资源不可用</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>一般错误</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored</source>
        <translation>数据无法传输或保存</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored because of local control</source>
        <translation>因本地控制，数据无法传输或保存</translation>
    </message>
    <message>
        <source>The data cannot be transferred or stored in the present state of the device</source>
        <translation>在设备当前状态下，数据无法传输或保存</translation>
    </message>
    <message>
        <source>There is no object dictionary</source>
        <translation>没有对象字典</translation>
    </message>
    <message>
        <source>No data is available</source>
        <translation>没有可用数据</translation>
    </message>
    <message>
        <source>Abort code %1</source>
        <translation>中止代码 %1</translation>
    </message>
    <message>
        <source>CAN overrun (messages lost)</source>
        <translation>CAN 溢出（报文丢失）</translation>
    </message>
    <message>
        <source>CAN in error passive mode</source>
        <translation>CAN 处于错误被动模式</translation>
    </message>
    <message>
        <source>life guard or heartbeat error</source>
        <translation>寿命守护或心跳错误</translation>
    </message>
    <message>
        <source>recovered from bus off</source>
        <translation>已从总线关闭恢复</translation>
    </message>
    <message>
        <source>CAN-ID collision</source>
        <translation>CAN-ID 冲突</translation>
    </message>
    <message>
        <source>PDO not processed: wrong length</source>
        <translation>PDO 未处理：长度错误</translation>
    </message>
    <message>
        <source>PDO too long</source>
        <translation>PDO 过长</translation>
    </message>
    <message>
        <source>MPDO not processed: destination not available</source>
        <translation>MPDO 未处理：目标不可用</translation>
    </message>
    <message>
        <source>unexpected SYNC length</source>
        <translation>SYNC 长度异常</translation>
    </message>
    <message>
        <source>RPDO time-out</source>
        <translation>RPDO 超时</translation>
    </message>
    <message>
        <source>error reset or no error</source>
        <translation>错误复位或无错误</translation>
    </message>
    <message>
        <source>generic error</source>
        <translation>一般错误</translation>
    </message>
    <message>
        <source>current, input side</source>
        <translation>电流，输入侧</translation>
    </message>
    <message>
        <source>current inside the device</source>
        <translation>设备内部电流</translation>
    </message>
    <message>
        <source>current, output side</source>
        <translation>电流，输出侧</translation>
    </message>
    <message>
        <source>current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>mains voltage</source>
        <translation>电网电压</translation>
    </message>
    <message>
        <source>voltage inside the device</source>
        <translation>设备内部电压</translation>
    </message>
    <message>
        <source>output voltage</source>
        <translation>输出电压</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>ambient temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>device temperature</source>
        <translation>设备温度</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>internal software</source>
        <translation>内部软件</translation>
    </message>
    <message>
        <source>user software</source>
        <translation>用户软件</translation>
    </message>
    <message>
        <source>data set</source>
        <translation>数据集</translation>
    </message>
    <message>
        <source>software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>additional modules</source>
        <translation>附加模块</translation>
    </message>
    <message>
        <source>communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>protocol error</source>
        <translation>协议错误</translation>
    </message>
    <message>
        <source>monitoring</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>外部错误</translation>
    </message>
    <message>
        <source>additional functions</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>specific to the device</source>
        <translation>设备特定</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>device profile</source>
        <translation>设备规约</translation>
    </message>
    <message>
        <source>reserved bit 6</source>
        <translation>保留位 6</translation>
    </message>
    <message>
        <source>specific to the manufacturer</source>
        <translation>制造商特定</translation>
    </message>
    <message>
        <source>The trace holds no answer of the device to this</source>
        <translation>总线记录中没有设备对此的应答</translation>
    </message>
    <message>
        <source>The device answers this only later in the trace</source>
        <translation>设备在总线记录的稍后部分才对此应答</translation>
    </message>
</context>
<context>
    <name>CanOpen::CanPort</name>
    <message>
        <source>The CAN interface did not connect within %1 seconds.</source>
        <translation>CAN 接口未在 %1 秒内连接。</translation>
    </message>
    <message>
        <source>The CAN interface was disconnected.</source>
        <translation>CAN 接口已断开。</translation>
    </message>
    <message>
        <source>The CAN interface failed: %1.</source>
        <translation>CAN 接口故障：%1。</translation>
    </message>
    <message>
        <source>The CAN interface does not send any more: %1.</source>
        <translation>CAN 接口不再发送：%1。</translation>
    </message>
</context>
<context>
    <name>CellBars</name>
    <message>
        <source>Cell %1: %2</source>
        <translation>电芯 %1：%2</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>节点 %1</translation>
    </message>
</context>
<context>
    <name>ChangeModel</name>
    <message>
        <source>New device</source>
        <translation>新设备</translation>
    </message>
    <message>
        <source>Device gone</source>
        <translation>设备消失</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>已更换</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>已移动</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Fixed data</source>
        <translation>固定数据</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>发现</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>What has changed</source>
        <translation>变化</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
</context>
<context>
    <name>ChangeSummary</name>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n 个值</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read any more: %1 of %2. %3</source>
        <translation>不再能读取：%2 的 %1。%3</translation>
    </message>
    <message>
        <source>Read this time: %1 of %2. Before: %3</source>
        <translation>这次已读取：%2 的 %1。此前：%3</translation>
    </message>
</context>
<context>
    <name>Checkup</name>
    <message>
        <source>There are no rules.</source>
        <translation>没有规则。</translation>
    </message>
    <message>
        <source>The rules take too long; not all of them were applied.</source>
        <translation>规则耗时过长；没有全部应用。</translation>
    </message>
    <message>
        <source>There are more findings than are kept.</source>
        <translation>发现的问题多于可保留的数量。</translation>
    </message>
</context>
<context>
    <name>CheckupFiles</name>
    <message>
        <source>Save check-up</source>
        <translation>保存检查</translation>
    </message>
    <message>
        <source>Check-up (*.dxsnap)</source>
        <translation>检查记录 (*.dxsnap)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message>
        <source>Compare with a saved vehicle</source>
        <translation>与已保存的车辆比较</translation>
    </message>
</context>
<context>
    <name>CheckupPage</name>
    <message>
        <source>Chec&amp;k-up</source>
        <translation>检查(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Quick check-up: the most important values</source>
        <translation>快速检查(&amp;Q)：最重要的值</translation>
    </message>
    <message>
        <source>&amp;Go on where it ended</source>
        <translation>从中断处继续(&amp;G)</translation>
    </message>
    <message>
        <source>Also &amp;look for devices without a heartbeat</source>
        <translation>同时查找没有心跳的设备(&amp;L)</translation>
    </message>
    <message>
        <source>A&amp;bout this visit...</source>
        <translation>关于此次到访(&amp;B)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Save check-up...</source>
        <translation>保存检查(&amp;S)...</translation>
    </message>
    <message>
        <source>Service &amp;report...</source>
        <translation>维修报告(&amp;R)...</translation>
    </message>
    <message>
        <source>With the &amp;last visit</source>
        <translation>与上次到访(&amp;L)</translation>
    </message>
    <message>
        <source>With a &amp;file...</source>
        <translation>与文件(&amp;F)...</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>比较(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Open a saved vehicle...</source>
        <translation>打开已保存的车辆(&amp;O)...</translation>
    </message>
    <message>
        <source>Keep in the arch&amp;ive</source>
        <translation>存入档案(&amp;I)</translation>
    </message>
    <message>
        <source>Reads all devices and judges what they say</source>
        <translation>读取所有设备并评判其内容</translation>
    </message>
    <message>
        <source>The connection to the bus is lost. The check-up goes on when it is back.</source>
        <translation>与总线的连接已丢失。恢复后检查将继续。</translation>
    </message>
    <message>
        <source>The vehicle is being read ...</source>
        <translation>正在读取车辆 ...</translation>
    </message>
    <message>
        <source>Is being kept ...</source>
        <translation>正在存档 ...</translation>
    </message>
    <message>
        <source>Kept in the archive ✓</source>
        <translation>已存入档案 ✓</translation>
    </message>
    <message>
        <source>▲ The archive cannot be reached: it waits on this computer.</source>
        <translation>▲ 无法访问档案：记录暂存于本机。</translation>
    </message>
    <message>
        <source>▲ It could not be kept. Save it as a file.</source>
        <translation>▲ 无法存档。请保存为文件。</translation>
    </message>
    <message>
        <source>The bus is connected. Press &quot;Check-up&quot;: all devices are read and judged, which takes some minutes. Nothing is changed in them.</source>
        <translation>总线已连接。请按“检查”：将读取并评判所有设备，需要几分钟。不会更改任何内容。</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K) and press &quot;Check-up&quot;, or open a saved vehicle.</source>
        <translation>请连接总线 (Ctrl+K) 并按“检查”，或打开已保存的车辆。</translation>
    </message>
    <message>
        <source>&amp;Share of the bus...</source>
        <translation>总线占用比例(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>CheckupSession</name>
    <message>
        <source>A check-up is running.</source>
        <translation>正在检查。</translation>
    </message>
    <message>
        <source>Connect a bus first.</source>
        <translation>请先连接总线。</translation>
    </message>
    <message>
        <source>The bus is being connected.</source>
        <translation>正在连接总线。</translation>
    </message>
    <message>
        <source>The connection to the bus is lost. It is made again as soon as the interface is back.</source>
        <translation>与总线的连接已丢失。接口恢复后将立即重新连接。</translation>
    </message>
    <message>
        <source>The overview is reading. Wait for its end or cancel it (Esc).</source>
        <translation>总览正在读取。请等待结束或取消 (Esc)。</translation>
    </message>
</context>
<context>
    <name>CheckupWords</name>
    <message>
        <source>No answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>No heartbeat</source>
        <translation>无心跳</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>启动中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>In order.</source>
        <translation>正常。</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>剩余 %1 秒</translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>剩余 %1 分钟</translation>
    </message>
    <message>
        <source>Looking for devices ...</source>
        <translation>正在查找设备 ...</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) found, still looking</source>
        <translation>
            <numerusform>已找到 %n 个设备，仍在查找</numerusform>
        </translation>
    </message>
    <message>
        <source>device %1 of %2</source>
        <translation>设备 %1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1，共 %2</translation>
    </message>
    <message>
        <source>Waits for its turn</source>
        <translation>等待读取</translation>
    </message>
    <message>
        <source>Is being read: %1 of %2</source>
        <translation>正在读取：%1 / %2</translation>
    </message>
    <message>
        <source>No device was heard. Is the vehicle switched on?</source>
        <translation>没有收到任何设备的消息。车辆已开启吗？</translation>
    </message>
    <message>
        <source>There is no device in it.</source>
        <translation>其中没有设备。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Verdict, and what was found in numbers: &quot;Faults were found: 2 faults, 1 warning&quot;</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Vehicle without a serial number</source>
        <translation>无序列号的车辆</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>车辆 %1</translation>
    </message>
    <message>
        <source>from the file %1</source>
        <translation>来自文件 %1</translation>
    </message>
    <message>
        <source>from the archive</source>
        <translation>来自档案</translation>
    </message>
    <message>
        <source>last visit %1</source>
        <translation>上次到访 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n 个故障</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n 个警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n 个提示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n component(s) not checked</source>
        <translation>
            <numerusform>%n 个部件未检查</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommunicationNames</name>
    <message>
        <source>Manufacturer status register</source>
        <translation>制造商状态寄存器</translation>
    </message>
    <message>
        <source>SYNC message identifier</source>
        <translation>SYNC 报文标识符</translation>
    </message>
    <message>
        <source>SYNC period</source>
        <translation>SYNC 周期</translation>
    </message>
    <message>
        <source>Synchronous window length</source>
        <translation>同步窗口长度</translation>
    </message>
    <message>
        <source>Manufacturer device name</source>
        <translation>制造商设备名称</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Guard time</source>
        <translation>节点守护时间</translation>
    </message>
    <message>
        <source>Life time factor</source>
        <translation>寿命因子</translation>
    </message>
    <message>
        <source>Store parameters</source>
        <translation>保存参数</translation>
    </message>
    <message>
        <source>Restore default parameters</source>
        <translation>恢复默认参数</translation>
    </message>
    <message>
        <source>TIME message identifier</source>
        <translation>TIME 报文标识符</translation>
    </message>
    <message>
        <source>Emergency message identifier</source>
        <translation>紧急报文标识符</translation>
    </message>
    <message>
        <source>Emergency inhibit time</source>
        <translation>紧急报文禁止时间</translation>
    </message>
    <message>
        <source>Heartbeats that are watched</source>
        <translation>受监视的心跳</translation>
    </message>
    <message>
        <source>Heartbeat period</source>
        <translation>心跳周期</translation>
    </message>
    <message>
        <source>SYNC counter</source>
        <translation>SYNC 计数器</translation>
    </message>
    <message>
        <source>Date of the configuration</source>
        <translation>配置日期</translation>
    </message>
    <message>
        <source>Behaviour on errors</source>
        <translation>出错时的行为</translation>
    </message>
    <message>
        <source>SDO server %1</source>
        <translation>SDO 服务器 %1</translation>
    </message>
    <message>
        <source>SDO client %1</source>
        <translation>SDO 客户端 %1</translation>
    </message>
    <message>
        <source>Received PDO %1</source>
        <translation>接收 PDO %1</translation>
    </message>
    <message>
        <source>Received PDO %1, mapping</source>
        <translation>接收 PDO %1，映射</translation>
    </message>
    <message>
        <source>Sent PDO %1</source>
        <translation>发送 PDO %1</translation>
    </message>
    <message>
        <source>Sent PDO %1, mapping</source>
        <translation>发送 PDO %1，映射</translation>
    </message>
    <message>
        <source>Received PDO %1, identifier</source>
        <translation>接收 PDO %1，标识符</translation>
    </message>
    <message>
        <source>Received PDO %1, transmission type</source>
        <translation>接收 PDO %1，传输类型</translation>
    </message>
    <message>
        <source>Received PDO %1, inhibit time</source>
        <translation>接收 PDO %1，禁止时间</translation>
    </message>
    <message>
        <source>Received PDO %1, event timer</source>
        <translation>接收 PDO %1，事件定时器</translation>
    </message>
    <message>
        <source>Sent PDO %1, identifier</source>
        <translation>发送 PDO %1，标识符</translation>
    </message>
    <message>
        <source>Sent PDO %1, transmission type</source>
        <translation>发送 PDO %1，传输类型</translation>
    </message>
    <message>
        <source>Sent PDO %1, inhibit time</source>
        <translation>发送 PDO %1，禁止时间</translation>
    </message>
    <message>
        <source>Sent PDO %1, event timer</source>
        <translation>发送 PDO %1，事件定时器</translation>
    </message>
    <message>
        <source>Sent PDO %1, SYNC start value</source>
        <translation>发送 PDO %1，SYNC 起始值</translation>
    </message>
</context>
<context>
    <name>CommunicationValues</name>
    <message>
        <source>%1 (not used)</source>
        <translation>%1（未使用）</translation>
    </message>
    <message>
        <source>%1 (%2 bit)</source>
        <translation>%1（%2 位）</translation>
    </message>
    <message>
        <source>node %1, %2 ms</source>
        <translation>节点 %1，%2 ms</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>What has changed</source>
        <translation>变化</translation>
    </message>
    <message>
        <source>Before: %1
Now: %2</source>
        <translation>之前：%1
现在：%2</translation>
    </message>
    <message>
        <source>Nothing has changed that goes beyond the usual variation.</source>
        <translation>没有超出正常波动的变化。</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n 项变化</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ComponentDetails</name>
    <message>
        <source>Fin&amp;dings</source>
        <translation>发现(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;All values (%1)</source>
        <translation>所有值(&amp;A) (%1)</translation>
    </message>
    <message>
        <source>&amp;Not read (%1)</source>
        <translation>未读取(&amp;N) (%1)</translation>
    </message>
    <message>
        <source>&amp;Not read (all)</source>
        <translation>未读取(&amp;N)（全部）</translation>
    </message>
</context>
<context>
    <name>ComponentGaps</name>
    <message>
        <source>What the device answers is no number.</source>
        <translation>设备应答的不是数字。</translation>
    </message>
    <message>
        <source>The file does not tell how the device behaves on the bus.</source>
        <translation>文件没有说明设备在总线上的行为。</translation>
    </message>
    <message>
        <source>A quick snapshot does not ask for everything.</source>
        <translation>快速快照不会读取全部内容。</translation>
    </message>
    <message>
        <source>The file does not hold everything.</source>
        <translation>文件不包含全部内容。</translation>
    </message>
    <message>
        <source>The snapshot does not hold everything.</source>
        <translation>快照不包含全部内容。</translation>
    </message>
    <message>
        <source>%1 and others, %2 objects in all</source>
        <translation>%1 等，共 %2 个对象</translation>
    </message>
    <message>
        <source>Nobody has read everything in the trace.</source>
        <translation>总线记录中没有程序读取过全部内容。</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; cannot be calculated: it divides by zero, or a number becomes too large.</source>
        <translation>规则“%1”无法计算：除数为零，或某个数过大。</translation>
    </message>
</context>
<context>
    <name>ComponentModel</name>
    <message>
        <source>The vehicle as a whole</source>
        <translation>整车</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>部件</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>变化</translation>
    </message>
</context>
<context>
    <name>ComponentText</name>
    <message>
        <source>serial number %1</source>
        <translation>序列号 %1</translation>
    </message>
    <message>
        <source>software %1</source>
        <translation>软件 %1</translation>
    </message>
    <message>
        <source>revision %1.%2</source>
        <translation>修订版 %1.%2</translation>
    </message>
    <message>
        <source>%1, node %2</source>
        <translation>%1，节点 %2</translation>
    </message>
    <message>
        <source>In order: all rules that concern it were checked.</source>
        <translation>正常：已检查与其相关的所有规则。</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……以及另外 %1 项</translation>
    </message>
    <message>
        <source>Cell voltages, pack %1</source>
        <translation>电芯电压，电池组 %1</translation>
    </message>
    <message>
        <source>Cell voltages</source>
        <translation>电芯电压</translation>
    </message>
    <message>
        <source>Since the visit of %1</source>
        <translation>自 %1 到访以来</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>没有变化。</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>%1 bit/s</source>
        <translation>%1 bit/s</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Open this bus</source>
        <translation>打开此总线</translation>
    </message>
    <message>
        <source>Close the bus</source>
        <translation>关闭总线</translation>
    </message>
    <message>
        <source>&amp;Back end:</source>
        <translation>驱动(&amp;B)：</translation>
    </message>
    <message>
        <source>The kind of CAN adapter</source>
        <translation>CAN 适配器的类型</translation>
    </message>
    <message>
        <source>&amp;Interface:</source>
        <translation>接口(&amp;I)：</translation>
    </message>
    <message>
        <source>One of the adapters found; others can be typed in</source>
        <translation>已找到的适配器之一；也可输入其他名称</translation>
    </message>
    <message>
        <source>none found: type a name</source>
        <translation>未找到：请输入名称</translation>
    </message>
    <message>
        <source>Look for adapters again</source>
        <translation>重新搜索适配器</translation>
    </message>
    <message>
        <source>Bit &amp;rate:</source>
        <translation>波特率(&amp;R)：</translation>
    </message>
    <message>
        <source>Set on the adapter before connecting</source>
        <translation>连接前在适配器上设置</translation>
    </message>
    <message>
        <source>as configured</source>
        <translation>保持不变</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
</context>
<context>
    <name>CopyTable</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DatabaseWords</name>
    <message>
        <source>The archive %1 is in use by another program. Try again when it is done.</source>
        <translation>档案库 %1 正被另一个程序使用。请在其完成后重试。</translation>
    </message>
    <message>
        <source>The archive %1 may only be read. Change the permissions of the file, or choose another archive.</source>
        <translation>档案库 %1 只能读取。请更改文件权限，或选择其他档案库。</translation>
    </message>
    <message>
        <source>The archive %1 could not be read or written: the medium failed or is full. Nothing that was kept before is lost.</source>
        <translation>无法读取或写入档案库 %1：存储介质故障或已满。之前保存的内容没有丢失。</translation>
    </message>
    <message>
        <source>The archive %1 is damaged. Take the last backup of it, or choose another archive.</source>
        <translation>档案库 %1 已损坏。请使用其最近的备份，或选择其他档案库。</translation>
    </message>
    <message>
        <source>There is no space left for the archive %1. Free some and try again; nothing that was kept before is lost.</source>
        <translation>档案库 %1 没有剩余空间。请腾出空间后重试；之前保存的内容没有丢失。</translation>
    </message>
    <message>
        <source>The archive %1 could not be opened. Look whether its folder is there and may be written.</source>
        <translation>无法打开档案库 %1。请检查其文件夹是否存在且可写。</translation>
    </message>
    <message>
        <source>The file %1 is no archive. Choose another one.</source>
        <translation>文件 %1 不是档案库。请选择其他文件。</translation>
    </message>
    <message>
        <source>The database %1 does not let this user in. Check user and password.</source>
        <translation>数据库 %1 不允许该用户登录。请检查用户名和密码。</translation>
    </message>
    <message>
        <source>The server has no database for %1. Create it, or check the name.</source>
        <translation>服务器没有 %1 的数据库。请创建，或检查名称。</translation>
    </message>
    <message>
        <source>The user of %1 may not do this. Let the database&apos;s administrator grant the rights.</source>
        <translation>%1 的用户无权执行此操作。请让数据库管理员授予权限。</translation>
    </message>
    <message>
        <source>The database %1 may only be read. Choose another archive.</source>
        <translation>数据库 %1 只能读取。请选择其他档案库。</translation>
    </message>
    <message>
        <source>There is no space left on the server of %1. Nothing that was kept before is lost.</source>
        <translation>%1 的服务器没有剩余空间。之前保存的内容没有丢失。</translation>
    </message>
    <message>
        <source>The server of %1 has too many connections. Try again in a while.</source>
        <translation>%1 的服务器连接过多。请稍后重试。</translation>
    </message>
    <message>
        <source>Another program changed the archive %1 at the same time. Try again.</source>
        <translation>另一个程序同时更改了档案库 %1。请重试。</translation>
    </message>
    <message>
        <source>The archive %1 was moved or deleted while it was open. Put it back, or choose another archive.</source>
        <translation>档案库 %1 在打开期间被移动或删除。请将其放回，或选择其他档案库。</translation>
    </message>
    <message>
        <source>The database %1 does not answer. Look whether the server runs and the network is there, and try again; nothing that was kept before is lost.</source>
        <translation>数据库 %1 没有应答。请检查服务器是否运行、网络是否正常，然后重试；之前保存的内容没有丢失。</translation>
    </message>
    <message>
        <source>The server refused the connection to %1. Check user, password and the name of the database, or ask its administrator.</source>
        <translation>服务器拒绝了到 %1 的连接。请检查用户名、密码和数据库名称，或询问管理员。</translation>
    </message>
    <message>
        <source>The archive %1 failed with error %2. Nothing that was kept before is lost.</source>
        <translation>档案库 %1 出现错误 %2。之前保存的内容没有丢失。</translation>
    </message>
</context>
<context>
    <name>DeviceFiles</name>
    <message>
        <source>Open what is known of the devices</source>
        <translation>打开设备的已知信息</translation>
    </message>
    <message>
        <source>Snapshots and data sheets (%1)</source>
        <translation>快照和数据表 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Node %1 of the trace is known from %2 now.</source>
        <translation>现在已由 %2 得知总线记录中的节点 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s) of the trace are known from %1 now.</source>
        <translation>
            <numerusform>现在已由 %1 得知总线记录中的 %n 个节点。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceIdentity</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>DraxelHost</name>
    <message>
        <source>Looks into the CANopen bus of light electric vehicles.</source>
        <translation>查看轻型电动车的 CANopen 总线。</translation>
    </message>
    <message>
        <source>Choose this bus, for example socketcan:can0 or simulated:pedelec.</source>
        <translation>选择此总线，例如 socketcan:can0 或 simulated:pedelec。</translation>
    </message>
    <message>
        <source>Set this bit rate (bit/s) when connecting.</source>
        <translation>连接时设置此波特率 (bit/s)。</translation>
    </message>
    <message>
        <source>Connect to the bus at once.</source>
        <translation>立即连接总线。</translation>
    </message>
    <message>
        <source>The language, for example de.</source>
        <translation>语言，例如 zh_CN。</translation>
    </message>
    <message>
        <source>Load the plug-ins of this folder.</source>
        <translation>加载此文件夹中的插件。</translation>
    </message>
    <message>
        <source>--bitrate needs --bus.</source>
        <translation>--bitrate 需要与 --bus 一起使用。</translation>
    </message>
    <message>
        <source>Write the debug lines of plug-ins to the terminal.</source>
        <translation>将插件的调试信息输出到终端。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>What is &quot;%1&quot; for? One file can be shown.</source>
        <translation>“%1”是做什么用的？只能显示一个文件。</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;. There are: %2.</source>
        <translation>没有语言“%1”。可用的语言：%2。</translation>
    </message>
    <message>
        <source>Show this file: a vehicle (.dxsnap, .dxxml), a support bundle (.zip) or a trace (.log, .asc, .trc, .pcap, .pcapng).</source>
        <translation>显示此文件：车辆（.dxsnap、.dxxml）、支持包（.zip）或总线记录（.log、.asc、.trc、.pcap、.pcapng）。</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Why not</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
</context>
<context>
    <name>EventMessages</name>
    <message>
        <source>%1 more events: the page Live has all of them.</source>
        <translation>还有 %1 个事件：“实时”页面列出了全部。</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1（%2 次）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>发生了什么</translation>
    </message>
</context>
<context>
    <name>EventReading</name>
    <message>
        <source>&quot;%1&quot; is no kind of event</source>
        <translation>&quot;%1&quot; 不是事件类型</translation>
    </message>
    <message>
        <source>the time cannot be read</source>
        <translation>无法读取时间</translation>
    </message>
</context>
<context>
    <name>EventView</name>
    <message>
        <source>Save events</source>
        <translation>保存事件</translation>
    </message>
    <message>
        <source>Table (*.csv)</source>
        <translation>表格 (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>Warnings and faults</source>
        <translation>警告和故障</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Which events are shown</source>
        <translation>显示哪些事件</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Words of an event, or the number of a node</source>
        <translation>事件中的文字，或节点编号</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the selected events, or all that are shown</source>
        <translation>复制所选事件，或复制所有显示的事件</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Save the events that are shown as a table (CSV) or as JSON</source>
        <translation>将显示的事件保存为表格 (CSV) 或 JSON</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Show in the &amp;trace</source>
        <translation>在记录中显示(&amp;T)</translation>
    </message>
</context>
<context>
    <name>EventWords</name>
    <message>
        <source>It is heard: %1.</source>
        <translation>收到其信息：%1。</translation>
    </message>
    <message>
        <source>It is now %1.</source>
        <translation>现在为%1。</translation>
    </message>
    <message>
        <source>It has restarted.</source>
        <translation>它已重启。</translation>
    </message>
    <message>
        <source>It is silent: its heartbeat has stopped.</source>
        <translation>它没有信号：其心跳已停止。</translation>
    </message>
    <message>
        <source>It is back: %1.</source>
        <translation>它已恢复：%1。</translation>
    </message>
    <message>
        <source>NMT command to all nodes: %1.</source>
        <translation>发给所有节点的 NMT 命令：%1。</translation>
    </message>
    <message>
        <source>NMT command: %1.</source>
        <translation>NMT 命令：%1。</translation>
    </message>
    <message>
        <source>SDO transfers are aborted one after the other: %1.</source>
        <translation>SDO 传输接连中止：%1。</translation>
    </message>
    <message>
        <source>More events than can be listed one by one.</source>
        <translation>事件过多，无法逐一列出。</translation>
    </message>
    <message>
        <source>The adapter sees no more errors.</source>
        <translation>适配器不再检测到错误。</translation>
    </message>
    <message>
        <source>The adapter sees errors (warning limit).</source>
        <translation>适配器检测到错误（警告限值）。</translation>
    </message>
    <message>
        <source>The adapter sees many errors (error-passive).</source>
        <translation>适配器检测到大量错误（error-passive）。</translation>
    </message>
    <message>
        <source>The adapter has switched itself off the bus (bus-off).</source>
        <translation>适配器已脱离总线（bus-off）。</translation>
    </message>
    <message>
        <source>Frames were lost: the computer was too slow.</source>
        <translation>丢失了帧：计算机太慢。</translation>
    </message>
    <message>
        <source>The adapter is gone.</source>
        <translation>适配器已断开。</translation>
    </message>
    <message>
        <source>The adapter is gone: %1</source>
        <translation>适配器已断开：%1</translation>
    </message>
    <message>
        <source>The adapter is back.</source>
        <translation>适配器已恢复。</translation>
    </message>
    <message>
        <source>Emergency %1h: %2.</source>
        <translation>紧急报文 %1h：%2。</translation>
    </message>
    <message>
        <source>Emergency %1h: an error is gone.</source>
        <translation>紧急报文 %1h：一个错误已消除。</translation>
    </message>
    <message>
        <source>Error register: %1.</source>
        <translation>错误寄存器：%1。</translation>
    </message>
    <message>
        <source>The manufacturer&apos;s bytes: %1.</source>
        <translation>制造商字节：%1。</translation>
    </message>
    <message>
        <source>starting (NMT state Boot-up)</source>
        <translation>正在启动（NMT 状态 Boot-up）</translation>
    </message>
    <message>
        <source>stopped (NMT state Stopped)</source>
        <translation>已停止（NMT 状态 Stopped）</translation>
    </message>
    <message>
        <source>working (NMT state Operational)</source>
        <translation>工作中（NMT 状态 Operational）</translation>
    </message>
    <message>
        <source>waiting (NMT state Pre-operational)</source>
        <translation>等待中（NMT 状态 Pre-operational）</translation>
    </message>
    <message>
        <source>start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>enter Pre-operational</source>
        <translation>进入 Pre-operational</translation>
    </message>
    <message>
        <source>reset the device</source>
        <translation>复位设备</translation>
    </message>
    <message>
        <source>reset its communication</source>
        <translation>复位通信</translation>
    </message>
    <message>
        <source>unknown command %1h</source>
        <translation>未知命令 %1h</translation>
    </message>
    <message>
        <source>Node %1: %2</source>
        <translation>节点 %1：%2</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1（%2 次）</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>note</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>&quot;%1&quot; was not expected</source>
        <translation>此处不应有“%1”</translation>
    </message>
    <message>
        <source>A formula has at most %1 characters</source>
        <translation>公式最多 %1 个字符</translation>
    </message>
    <message>
        <source>%1, at character %2</source>
        <translation>%1，第 %2 个字符</translation>
    </message>
    <message>
        <source>There are too many parentheses</source>
        <translation>括号过多</translation>
    </message>
    <message>
        <source>Something is missing</source>
        <translation>缺少内容</translation>
    </message>
    <message>
        <source>A closing parenthesis is missing</source>
        <translation>缺少右括号</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no object; one is written like 6040h or 6040h.1</source>
        <translation>“%1”不是对象；对象写作 6040h 或 6040h.1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no sub-index; it is a number up to 255, or the name of a loop</source>
        <translation>“%1”不是子索引；应为不大于 255 的数字或循环的名称</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known</source>
        <translation>“%1”未知</translation>
    </message>
    <message>
        <source>There is no function &quot;%1&quot;</source>
        <translation>没有函数“%1”</translation>
    </message>
    <message>
        <source>An object alone is wanted, of which all sub-indices are taken</source>
        <translation>此处只应有一个对象，取其全部子索引</translation>
    </message>
    <message>
        <source>These are too few or too many arguments</source>
        <translation>参数过少或过多</translation>
    </message>
</context>
<context>
    <name>FailedObject</name>
    <message>
        <source>No answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>The request could not be sent</source>
        <translation>请求无法发送</translation>
    </message>
    <message>
        <source>Node %1, object %2 sub-index %3: %4</source>
        <translation>节点 %1，对象 %2 子索引 %3：%4</translation>
    </message>
    <message>
        <source>Another client was using the node</source>
        <translation>另一个客户端正在使用该节点</translation>
    </message>
    <message>
        <source>The answers could not be told from late or foreign ones</source>
        <translation>无法将应答与迟到或外来的应答区分开</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Nodes</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Only lines of these nodes: &quot;2, 5-7&quot;</source>
        <translation>仅这些节点的行：“2, 5-7”</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Only lines that carry these objects: &quot;6164h.2, 1018h&quot;</source>
        <translation>仅含这些对象的行：“6164h.2, 1018h”</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Only lines with these words</source>
        <translation>仅含这些文字的行</translation>
    </message>
    <message>
        <source>Only what is &amp;wrong</source>
        <translation>仅异常(&amp;W)</translation>
    </message>
    <message>
        <source>Only warnings and faults</source>
        <translation>仅警告和故障</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Shows all lines again</source>
        <translation>重新显示所有行</translation>
    </message>
</context>
<context>
    <name>FilterInput</name>
    <message>
        <source>Nodes are numbers from 1 to 127: &quot;2, 5-7&quot;.</source>
        <translation>节点为 1 到 127 的数字：“2, 5-7”。</translation>
    </message>
    <message>
        <source>Objects are an index in hexadecimal, and a sub-index behind a dot: &quot;6164h.2&quot;.</source>
        <translation>对象为十六进制索引，点号后为子索引：“6164h.2”。</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Searching</source>
        <translation>正在查找</translation>
    </message>
    <message>
        <source>Went on from the other end</source>
        <translation>已从另一端继续</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>查找 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Words of a line that is shown</source>
        <translation>所显示行中的文字</translation>
    </message>
    <message>
        <source>Find the one before (Shift+F3)</source>
        <translation>查找上一个 (Shift+F3)</translation>
    </message>
    <message>
        <source>Find the one before</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Find the next one (F3)</source>
        <translation>查找下一个 (F3)</translation>
    </message>
    <message>
        <source>Find the next one</source>
        <translation>查找下一个</translation>
    </message>
</context>
<context>
    <name>FrameDetails</name>
    <message numerus="yes">
        <source>and %n more frame(s)</source>
        <translation>
            <numerusform>以及另外 %n 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>帧 %1</translation>
    </message>
    <message>
        <source>sent by this computer</source>
        <translation>由本计算机发送</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>字节 %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>字节 %1 至 %2</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>含义</translation>
    </message>
</context>
<context>
    <name>FrameParts</name>
    <message>
        <source>SDO</source>
        <translation>SDO</translation>
    </message>
    <message>
        <source>request to read</source>
        <translation>读取请求</translation>
    </message>
    <message>
        <source>answer to a read</source>
        <translation>读取应答</translation>
    </message>
    <message>
        <source>request for a segment</source>
        <translation>请求一个分段</translation>
    </message>
    <message>
        <source>segment of a read</source>
        <translation>读取的分段</translation>
    </message>
    <message>
        <source>request to write</source>
        <translation>写入请求</translation>
    </message>
    <message>
        <source>answer to a write</source>
        <translation>写入应答</translation>
    </message>
    <message>
        <source>segment of a write</source>
        <translation>写入的分段</translation>
    </message>
    <message>
        <source>answer to a segment of a write</source>
        <translation>写入分段的应答</translation>
    </message>
    <message>
        <source>request to read in blocks</source>
        <translation>按块读取请求</translation>
    </message>
    <message>
        <source>answer to a read in blocks</source>
        <translation>按块读取应答</translation>
    </message>
    <message>
        <source>start of the blocks</source>
        <translation>块传输开始</translation>
    </message>
    <message>
        <source>acknowledge of a block</source>
        <translation>块确认</translation>
    </message>
    <message>
        <source>end of the blocks</source>
        <translation>块传输结束</translation>
    </message>
    <message>
        <source>end of the blocks confirmed</source>
        <translation>块传输结束已确认</translation>
    </message>
    <message>
        <source>request to write in blocks</source>
        <translation>按块写入请求</translation>
    </message>
    <message>
        <source>answer to a write in blocks</source>
        <translation>按块写入应答</translation>
    </message>
    <message>
        <source>abort by the client</source>
        <translation>客户端中止</translation>
    </message>
    <message>
        <source>abort by the server</source>
        <translation>服务器中止</translation>
    </message>
    <message>
        <source>data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>counter %1</source>
        <translation>计数器 %1</translation>
    </message>
    <message>
        <source>command: %1</source>
        <translation>命令：%1</translation>
    </message>
    <message>
        <source>all nodes</source>
        <translation>所有节点</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>节点 %1</translation>
    </message>
    <message>
        <source>time of day: %1</source>
        <translation>时间：%1</translation>
    </message>
    <message>
        <source>day: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>error code %1h: %2</source>
        <translation>错误代码 %1h：%2</translation>
    </message>
    <message>
        <source>error register: %1</source>
        <translation>错误寄存器：%1</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>the device&apos;s own</source>
        <translation>设备自定义</translation>
    </message>
    <message>
        <source>the beginning of what is missing</source>
        <translation>缺失部分的开头</translation>
    </message>
    <message>
        <source>fills a place</source>
        <translation>占位</translation>
    </message>
    <message>
        <source>bits %1 to %2: %3</source>
        <translation>位 %1 到 %2：%3</translation>
    </message>
    <message>
        <source>not mapped</source>
        <translation>未映射</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>对象 %1</translation>
    </message>
    <message>
        <source>object %1: %2</source>
        <translation>对象 %1：%2</translation>
    </message>
    <message>
        <source>sub-index %1</source>
        <translation>子索引 %1</translation>
    </message>
    <message>
        <source>%1 segments in a block</source>
        <translation>每块 %1 个分段</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>值：%1</translation>
    </message>
    <message>
        <source>%1 bytes follow</source>
        <translation>后续 %1 个字节</translation>
    </message>
    <message>
        <source>does not say how many bytes follow</source>
        <translation>未说明后续字节数</translation>
    </message>
    <message>
        <source>%1, toggle bit %2, the last one</source>
        <translation>%1，翻转位 %2，最后一个</translation>
    </message>
    <message>
        <source>%1, toggle bit %2</source>
        <translation>%1，翻转位 %2</translation>
    </message>
    <message>
        <source>segment %1, the last one</source>
        <translation>分段 %1，最后一个</translation>
    </message>
    <message>
        <source>segment %1</source>
        <translation>分段 %1</translation>
    </message>
    <message>
        <source>has come up to segment %1</source>
        <translation>已收到分段 %1</translation>
    </message>
    <message>
        <source>next block: %1 segments</source>
        <translation>下一块：%1 个分段</translation>
    </message>
    <message>
        <source>end of the blocks, %1 bytes of the last segment do not count</source>
        <translation>块传输结束，最后一个分段有 %1 个字节无效</translation>
    </message>
    <message>
        <source>checksum %1h</source>
        <translation>校验和 %1h</translation>
    </message>
</context>
<context>
    <name>FrameWords</name>
    <message>
        <source>a frame could not be sent in time</source>
        <translation>一个帧未能及时发送</translation>
    </message>
    <message>
        <source>arbitration lost</source>
        <translation>仲裁失败</translation>
    </message>
    <message>
        <source>the CAN chip has trouble</source>
        <translation>CAN 芯片有问题</translation>
    </message>
    <message>
        <source>protocol violated</source>
        <translation>违反协议</translation>
    </message>
    <message>
        <source>the transceiver has trouble</source>
        <translation>收发器有问题</translation>
    </message>
    <message>
        <source>nobody acknowledged a frame</source>
        <translation>没有节点确认帧</translation>
    </message>
    <message>
        <source>bus-off: the CAN chip has left the bus</source>
        <translation>Bus-off：CAN 芯片已脱离总线</translation>
    </message>
    <message>
        <source>bus error</source>
        <translation>总线错误</translation>
    </message>
    <message>
        <source>the CAN chip was started again</source>
        <translation>CAN 芯片已重新启动</translation>
    </message>
    <message>
        <source>received frames were lost</source>
        <translation>接收的帧丢失</translation>
    </message>
    <message>
        <source>frames to send were lost</source>
        <translation>待发送的帧丢失</translation>
    </message>
    <message>
        <source>many errors in receiving</source>
        <translation>接收错误多</translation>
    </message>
    <message>
        <source>many errors in sending</source>
        <translation>发送错误多</translation>
    </message>
    <message>
        <source>error-passive in receiving</source>
        <translation>接收处于错误被动状态</translation>
    </message>
    <message>
        <source>error-passive in sending</source>
        <translation>发送处于错误被动状态</translation>
    </message>
    <message>
        <source>error-active again</source>
        <translation>恢复错误主动状态</translation>
    </message>
    <message>
        <source>a single bit</source>
        <translation>单个位</translation>
    </message>
    <message>
        <source>the form of a frame</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>bit stuffing</source>
        <translation>位填充</translation>
    </message>
    <message>
        <source>a dominant bit could not be sent</source>
        <translation>无法发送显性位</translation>
    </message>
    <message>
        <source>a recessive bit could not be sent</source>
        <translation>无法发送隐性位</translation>
    </message>
    <message>
        <source>overload of the bus</source>
        <translation>总线过载</translation>
    </message>
    <message>
        <source>this node announced an error</source>
        <translation>本节点报告了错误</translation>
    </message>
    <message>
        <source>in sending</source>
        <translation>发送时</translation>
    </message>
    <message>
        <source>segment of a write</source>
        <translation>写入的分段</translation>
    </message>
    <message>
        <source>request to write</source>
        <translation>写入请求</translation>
    </message>
    <message>
        <source>request to read</source>
        <translation>读取请求</translation>
    </message>
    <message>
        <source>request for a segment</source>
        <translation>请求一个分段</translation>
    </message>
    <message>
        <source>abort by the client</source>
        <translation>客户端中止</translation>
    </message>
    <message>
        <source>request of a block upload</source>
        <translation>块上传请求</translation>
    </message>
    <message>
        <source>request of a block download</source>
        <translation>块下载请求</translation>
    </message>
    <message>
        <source>unknown request</source>
        <translation>未知请求</translation>
    </message>
    <message>
        <source>segment of a read</source>
        <translation>读取的分段</translation>
    </message>
    <message>
        <source>answer to a segment of a write</source>
        <translation>写入分段的应答</translation>
    </message>
    <message>
        <source>answer to a read</source>
        <translation>读取应答</translation>
    </message>
    <message>
        <source>answer to a write</source>
        <translation>写入应答</translation>
    </message>
    <message>
        <source>abort by the server</source>
        <translation>服务器中止</translation>
    </message>
    <message>
        <source>answer of a block download</source>
        <translation>块下载应答</translation>
    </message>
    <message>
        <source>answer of a block upload</source>
        <translation>块上传应答</translation>
    </message>
    <message>
        <source>unknown answer</source>
        <translation>未知应答</translation>
    </message>
    <message>
        <source>remote, %1 bytes</source>
        <translation>远程帧，%1 个字节</translation>
    </message>
    <message>
        <source>error frame: %1</source>
        <translation>错误帧：%1</translation>
    </message>
    <message>
        <source>%1 without any bytes</source>
        <translation>%1 没有字节</translation>
    </message>
    <message>
        <source>%1 of a wrong length: %2</source>
        <translation>%1 长度错误：%2</translation>
    </message>
    <message>
        <source>is asked for its state (node guarding)</source>
        <translation>被询问状态（节点保护）</translation>
    </message>
    <message>
        <source>PDO %1 is asked for (remote frame)</source>
        <translation>请求 PDO %1（远程帧）</translation>
    </message>
    <message>
        <source>frame %1 is asked for (remote frame)</source>
        <translation>请求帧 %1（远程帧）</translation>
    </message>
    <message>
        <source>start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>enter Pre-operational</source>
        <translation>进入预运行</translation>
    </message>
    <message>
        <source>reset the device</source>
        <translation>复位设备</translation>
    </message>
    <message>
        <source>reset the communication</source>
        <translation>复位通信</translation>
    </message>
    <message>
        <source>unknown command %1h</source>
        <translation>未知命令 %1h</translation>
    </message>
    <message>
        <source>Boot-up</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Pre-operational</source>
        <translation>预运行</translation>
    </message>
    <message>
        <source>unknown state %1h</source>
        <translation>未知状态 %1h</translation>
    </message>
    <message>
        <source>NMT command</source>
        <translation>NMT 命令</translation>
    </message>
    <message>
        <source>NMT command to all nodes: %1</source>
        <translation>发给所有节点的 NMT 命令：%1</translation>
    </message>
    <message>
        <source>NMT command to node %1: %2</source>
        <translation>发给节点 %1 的 NMT 命令：%2</translation>
    </message>
    <message>
        <source>SYNC</source>
        <translation>SYNC</translation>
    </message>
    <message>
        <source>SYNC %1</source>
        <translation>SYNC %1</translation>
    </message>
    <message>
        <source>time that is none: %1</source>
        <translation>无效的时间：%1</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>time: %1</source>
        <translation>时间：%1</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>紧急报文</translation>
    </message>
    <message>
        <source>emergency %1h: %2</source>
        <translation>紧急报文 %1h：%2</translation>
    </message>
    <message>
        <source>error register %1h</source>
        <translation>错误寄存器 %1h</translation>
    </message>
    <message>
        <source>error register %1h (%2)</source>
        <translation>错误寄存器 %1h（%2）</translation>
    </message>
    <message>
        <source>the device&apos;s own bytes %1</source>
        <translation>设备自定义字节 %1</translation>
    </message>
    <message>
        <source>no bytes</source>
        <translation>没有字节</translation>
    </message>
    <message>
        <source>PDO %1 to the node, its mapping is not known: %2</source>
        <translation>发给节点的 PDO %1，映射未知：%2</translation>
    </message>
    <message>
        <source>PDO %1, its mapping is not known: %2</source>
        <translation>PDO %1，映射未知：%2</translation>
    </message>
    <message>
        <source>SDO</source>
        <translation>SDO</translation>
    </message>
    <message>
        <source>SDO, %1, of no transfer that begins in the trace: %2</source>
        <translation>SDO，%1，不属于总线记录中开始的任何传输：%2</translation>
    </message>
    <message>
        <source>heartbeat</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>boot-up: the device has started</source>
        <translation>启动：设备已启动</translation>
    </message>
    <message>
        <source>heartbeat: %1</source>
        <translation>心跳：%1</translation>
    </message>
    <message>
        <source>error counters: sending %1, receiving %2</source>
        <translation>错误计数：发送 %1，接收 %2</translation>
    </message>
    <message>
        <source>no reason told</source>
        <translation>未说明原因</translation>
    </message>
    <message>
        <source>LSS request: %1</source>
        <translation>LSS 请求：%1</translation>
    </message>
    <message>
        <source>LSS answer: %1</source>
        <translation>LSS 应答：%1</translation>
    </message>
    <message>
        <source>frame %1 without any bytes</source>
        <translation>帧 %1 没有字节</translation>
    </message>
    <message>
        <source>frame %1: %2</source>
        <translation>帧 %1：%2</translation>
    </message>
</context>
<context>
    <name>HealthJudgement</name>
    <message>
        <source>Node %1: %2</source>
        <translation>节点 %1：%2</translation>
    </message>
    <message>
        <source>%1 And %2 more.</source>
        <translation>%1 另有 %2 项。</translation>
    </message>
    <message>
        <source>The bus is used to %1 %, at most to %2 %.</source>
        <translation>总线占用 %1 %，最高 %2 %。</translation>
    </message>
    <message numerus="yes">
        <source>%n devices are heard, and nothing is wrong with them.</source>
        <translation>
            <numerusform>收到 %n 个设备的信息，均无异常。</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no errors on the bus.</source>
        <translation>总线上没有错误。</translation>
    </message>
    <message>
        <source>How much the bus is used is not known, because its bit rate is not.</source>
        <translation>波特率未知，因此不知道总线占用多少。</translation>
    </message>
    <message>
        <source>Not everything could be judged.</source>
        <translation>并非所有内容都能评判。</translation>
    </message>
    <message>
        <source>Nobody here can tell of errors.</source>
        <translation>此处无法得知错误。</translation>
    </message>
</context>
<context>
    <name>HealthRows</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 a second, now %2</source>
        <translation>每秒 %1，当前 %2</translation>
    </message>
    <message>
        <source>%1 a second</source>
        <translation>每秒 %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Pre-operational</source>
        <translation>预运行</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>many errors (warning limit)</source>
        <translation>错误较多（警告界限）</translation>
    </message>
    <message>
        <source>too many errors (error-passive)</source>
        <translation>错误过多（被动错误）</translation>
    </message>
    <message>
        <source>off the bus (bus-off)</source>
        <translation>已脱离总线（总线关闭）</translation>
    </message>
    <message>
        <source>not told by the driver</source>
        <translation>驱动未告知</translation>
    </message>
    <message>
        <source>NMT commands</source>
        <translation>NMT 命令</translation>
    </message>
    <message>
        <source>SYNC</source>
        <translation>SYNC</translation>
    </message>
    <message>
        <source>Time stamps</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Emergencies</source>
        <translation>紧急报文</translation>
    </message>
    <message>
        <source>Process data (PDO)</source>
        <translation>过程数据 (PDO)</translation>
    </message>
    <message>
        <source>Questions and answers (SDO)</source>
        <translation>询问与应答 (SDO)</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>Other frames</source>
        <translation>其他帧</translation>
    </message>
    <message>
        <source>Error frames</source>
        <translation>错误帧</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Listened for</source>
        <translation>已监听</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Load, now</source>
        <translation>负载，当前</translation>
    </message>
    <message>
        <source>Load, mean</source>
        <translation>负载，平均</translation>
    </message>
    <message>
        <source>Load, busiest second</source>
        <translation>负载，最忙的一秒</translation>
    </message>
    <message>
        <source>Asked by other tools</source>
        <translation>被其他工具询问</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>节点 %1</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Frames a second</source>
        <translation>每秒帧数</translation>
    </message>
    <message>
        <source>Longest row of frames without a gap</source>
        <translation>最长的无间隔帧序列</translation>
    </message>
    <message>
        <source>State of the adapter</source>
        <translation>适配器状态</translation>
    </message>
    <message>
        <source>Transmit errors (counter)</source>
        <translation>发送错误（计数器）</translation>
    </message>
    <message>
        <source>Receive errors (counter)</source>
        <translation>接收错误（计数器）</translation>
    </message>
    <message>
        <source>Reports of lost frames</source>
        <translation>丢帧报告</translation>
    </message>
    <message>
        <source>Errors on the bus</source>
        <translation>总线上的错误</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>应为</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Longest gap</source>
        <translation>最长间隔</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>迟到</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>Restarts</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Last emergency</source>
        <translation>最近的紧急报文</translation>
    </message>
    <message>
        <source>SDO requests</source>
        <translation>SDO 请求</translation>
    </message>
    <message>
        <source>SDO fastest</source>
        <translation>SDO 最快</translation>
    </message>
    <message>
        <source>SDO median</source>
        <translation>SDO 中位数</translation>
    </message>
    <message>
        <source>SDO 95 %</source>
        <translation>SDO 95 %</translation>
    </message>
    <message>
        <source>SDO slowest</source>
        <translation>SDO 最慢</translation>
    </message>
    <message>
        <source>SDO unanswered</source>
        <translation>SDO 无应答</translation>
    </message>
    <message>
        <source>SDO aborts</source>
        <translation>SDO 中止</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>沉默</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>About Draxel</source>
        <translation>关于 Draxel</translation>
    </message>
    <message>
        <source>Draxel %1</source>
        <translation>Draxel %1</translation>
    </message>
    <message>
        <source>Looks into the CANopen bus of light electric vehicles.</source>
        <translation>查看轻型电动车的 CANopen 总线。</translation>
    </message>
    <message>
        <source>Licence: MIT. You may use, change and pass it on freely; it comes without warranty.</source>
        <translation>许可证：MIT。您可以自由使用、修改和分发本程序；不提供任何担保。</translation>
    </message>
    <message>
        <source>Qt version: %1</source>
        <translation>Qt 版本：%1</translation>
    </message>
    <message>
        <source>Plug-ins: %1</source>
        <translation>插件：%1</translation>
    </message>
    <message>
        <source>Key list</source>
        <translation>快捷键列表</translation>
    </message>
</context>
<context>
    <name>HostMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open saved file...</source>
        <translation>打开已保存的文件(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>B&amp;us</source>
        <translation>总线(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>断开(&amp;D)</translation>
    </message>
    <message>
        <source>Re&amp;fresh interfaces</source>
        <translation>刷新接口(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Read all data</source>
        <translation>读取全部数据(&amp;R)</translation>
    </message>
    <message>
        <source>Ca&amp;ncel read</source>
        <translation>取消读取(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Patience with slow nodes...</source>
        <translation>慢速节点等待设置(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>重置布局(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Key list</source>
        <translation>快捷键列表(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Draxel</source>
        <translation>关于 Draxel(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>%1 (no font for it is installed)</source>
        <translation>%1（未安装相应字体）</translation>
    </message>
    <message>
        <source>Open re&amp;cent file</source>
        <translation>打开最近的文件(&amp;C)</translation>
    </message>
    <message>
        <source>Save &amp;PDF report</source>
        <translation>保存 PDF 报告(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>总览(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Check-up page</source>
        <translation>检查页面(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>档案(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Live</source>
        <translation>实时(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>记录(&amp;T)</translation>
    </message>
    <message>
        <source>Save support &amp;bundle...</source>
        <translation>保存支持包(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>JsonDocument</name>
    <message>
        <source>line %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>More than %1 MB: far too much.</source>
        <translation>超过 %1 MB：太大了。</translation>
    </message>
</context>
<context>
    <name>JsonObject</name>
    <message>
        <source>An object, {...}, is wanted.</source>
        <translation>此处应为对象 {...}。</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2 is wanted.</source>
        <translation>此处应为 %1 到 %2 的整数。</translation>
    </message>
    <message>
        <source>A number is wanted.</source>
        <translation>此处应为数字。</translation>
    </message>
    <message>
        <source>A text is wanted.</source>
        <translation>此处应为文本。</translation>
    </message>
    <message>
        <source>This text is too long.</source>
        <translation>此文本过长。</translation>
    </message>
    <message>
        <source>true or false is wanted.</source>
        <translation>此处应为 true 或 false。</translation>
    </message>
    <message>
        <source>This is missing.</source>
        <translation>缺少此项。</translation>
    </message>
    <message>
        <source>A list, [...], is wanted.</source>
        <translation>此处应为列表 [...]。</translation>
    </message>
</context>
<context>
    <name>KindMenu</name>
    <message>
        <source>Commands (NMT)</source>
        <translation>命令 (NMT)</translation>
    </message>
    <message>
        <source>Synchronisation (SYNC)</source>
        <translation>同步 (SYNC)</translation>
    </message>
    <message>
        <source>Time (TIME)</source>
        <translation>时间 (TIME)</translation>
    </message>
    <message>
        <source>Emergencies (EMCY)</source>
        <translation>紧急报文 (EMCY)</translation>
    </message>
    <message>
        <source>Process data (PDO)</source>
        <translation>过程数据 (PDO)</translation>
    </message>
    <message>
        <source>Objects read and written (SDO)</source>
        <translation>读写的对象 (SDO)</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>Other frames</source>
        <translation>其他帧</translation>
    </message>
    <message>
        <source>Errors of the bus</source>
        <translation>总线错误</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>所有类型</translation>
    </message>
    <message numerus="yes">
        <source>%n kind(s)</source>
        <translation>
            <numerusform>%n 种类型</numerusform>
        </translation>
    </message>
    <message>
        <source>Which kinds of frames are shown</source>
        <translation>显示哪些类型的帧</translation>
    </message>
</context>
<context>
    <name>LightStrip</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Nothing was heard yet.</source>
        <translation>还没有听到任何内容。</translation>
    </message>
    <message>
        <source>Bus load</source>
        <translation>总线负载</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Node %1: %2</source>
        <translation>节点 %1：%2</translation>
    </message>
</context>
<context>
    <name>LiveFile</name>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>文件 %1 无法写入：%2</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>All &amp;numbers...</source>
        <translation>所有数值(&amp;N)...</translation>
    </message>
    <message>
        <source>Loads, frames, heartbeats and answering times of the bus and each device</source>
        <translation>总线和每个设备的负载、帧、心跳和应答时间</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K): what is heard on it is shown here. Listening sends nothing.</source>
        <translation>请连接总线 (Ctrl+K)：这里会显示在总线上听到的内容。监听不发送任何内容。</translation>
    </message>
</context>
<context>
    <name>LiveQuestions</name>
    <message>
        <source>Connect a bus first.</source>
        <translation>请先连接总线。</translation>
    </message>
    <message>
        <source>A check-up is running.</source>
        <translation>检查正在进行。</translation>
    </message>
    <message>
        <source>The overview is reading.</source>
        <translation>总览正在读取。</translation>
    </message>
    <message>
        <source>No device was heard yet.</source>
        <translation>还没有听到任何设备。</translation>
    </message>
    <message>
        <source>%1 devices were asked, %2 values are known now.</source>
        <translation>已询问 %1 个设备，现在已知 %2 个数值。</translation>
    </message>
    <message>
        <source>Could not be asked: node %1.</source>
        <translation>无法询问：节点 %1。</translation>
    </message>
    <message>
        <source>No device answers.</source>
        <translation>没有设备应答。</translation>
    </message>
    <message>
        <source>These devices answer: node %1.</source>
        <translation>以下设备应答：节点 %1。</translation>
    </message>
</context>
<context>
    <name>LiveValues</name>
    <message>
        <source>Node %1, PDO %2: %3</source>
        <translation>节点 %1，PDO %2：%3</translation>
    </message>
    <message>
        <source>Node %1, PDO %2: PDO %3 of node %4 has the same identifier.</source>
        <translation>节点 %1，PDO %2：节点 %4 的 PDO %3 使用相同的标识符。</translation>
    </message>
    <message>
        <source>Node %1, PDO %2: frames that are shorter than its mapping: %3.</source>
        <translation>节点 %1，PDO %2：短于其映射的帧：%3。</translation>
    </message>
    <message>
        <source>its mapping is not known.</source>
        <translation>其映射未知。</translation>
    </message>
    <message>
        <source>it tells its object in each frame (MPDO), which is not decoded.</source>
        <translation>它在每一帧中说明其对象（MPDO），不作解码。</translation>
    </message>
    <message>
        <source>its mapping tells more than 64 objects.</source>
        <translation>其映射给出的对象多于 64 个。</translation>
    </message>
    <message>
        <source>its mapping tells more objects than there are.</source>
        <translation>其映射给出的对象多于实际存在的对象。</translation>
    </message>
    <message>
        <source>its mapping has an object without a length.</source>
        <translation>其映射中有一个没有长度的对象。</translation>
    </message>
    <message>
        <source>its mapping is longer than a frame.</source>
        <translation>其映射长于一帧。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 has no window.</source>
        <translation>%1 没有窗口。</translation>
    </message>
    <message>
        <source>No plug-in is loaded. Put one into the folder &quot;plugins&quot; beside the program and start it again.</source>
        <translation>未加载插件。请将插件放入程序旁的“plugins”文件夹，然后重新启动程序。</translation>
    </message>
    <message>
        <source>Which interface is meant? Choose one, or type its name, and connect again.</source>
        <translation>要使用哪个接口？请选择一个或输入其名称，然后重新连接。</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>消息(&amp;M)</translation>
    </message>
    <message>
        <source>The settings cannot be kept: the file %1 cannot be written.</source>
        <translation>无法保存设置：无法写入文件 %1。</translation>
    </message>
    <message>
        <source>&amp;Read anyway</source>
        <translation>仍然读取(&amp;R)</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>总览</translation>
    </message>
    <message>
        <source>A check-up is running. Wait for its end or cancel it (Esc), then open the file.</source>
        <translation>正在检查。请等待结束或取消 (Esc)，然后再打开文件。</translation>
    </message>
    <message>
        <source>Check-up finished. %1</source>
        <translation>检查完成。%1</translation>
    </message>
    <message>
        <source>A check-up is running. Wait for its end or cancel it (Esc), then open the visit.</source>
        <translation>正在检查。请等待结束或取消 (Esc)，然后再打开到访记录。</translation>
    </message>
    <message>
        <source>The read waits on this computer for the archive: %1</source>
        <translation>读取内容暂存于本机，等待存档：%1</translation>
    </message>
    <message>
        <source>The read could not be kept, save it as a file: %1</source>
        <translation>读取内容无法存档，请保存为文件：%1</translation>
    </message>
    <message>
        <source>The archive cannot be opened: %1</source>
        <translation>无法打开档案：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n visit(s) that had waited are in the archive now.</source>
        <translation>
            <numerusform>%n 次暂存的到访记录现已存入档案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Check-up (%1 %)</source>
        <translation>检查 (%1 %)</translation>
    </message>
    <message>
        <source>Check-up</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>档案</translation>
    </message>
    <message>
        <source>A check-up is using the bus. Wait for its end or cancel it (Esc), then read again.</source>
        <translation>检查正在使用总线。请等待结束或取消 (Esc)，然后再次读取。</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>All that can be opened (%1)</source>
        <translation>所有可打开的文件 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>The events of the bundle are not shown while a bus is connected. Disconnect it and open the bundle again.</source>
        <translation>已连接总线时不显示支持包中的事件。请断开总线后再次打开支持包。</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>未知程序</translation>
    </message>
    <message>
        <source>This is a support bundle of %1, made %2. Serial numbers and names are masked.</source>
        <translation>这是 %1 于 %2 生成的支持包。序列号和姓名已隐去。</translation>
    </message>
    <message>
        <source>This is a support bundle of %1, made %2.</source>
        <translation>这是 %1 于 %2 生成的支持包。</translation>
    </message>
    <message>
        <source>Trace %1</source>
        <translation>总线记录 %1</translation>
    </message>
    <message>
        <source>Another vehicle is connected than the one that was shown (node %1). The check-up has begun anew.</source>
        <translation>连接的不是所显示的车辆（节点 %1）。检查已重新开始。</translation>
    </message>
    <message>
        <source>There is another device than before on node %1; it was read anew.</source>
        <translation>节点 %1 上的设备与之前不同；已重新读取。</translation>
    </message>
    <message>
        <source>Visits that wait on this computer cannot be delivered to the archive: %1</source>
        <translation>在本机等待的到访记录无法送交档案：%1</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1（%2 次）</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the selected messages, or all of them</source>
        <translation>复制所选消息或全部消息</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Remove all messages</source>
        <translation>删除所有消息</translation>
    </message>
</context>
<context>
    <name>NotesDialog</name>
    <message>
        <source>About this visit</source>
        <translation>关于此次到访</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>车辆(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>客户(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>技师(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Odometer:</source>
        <translation>里程表(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>备注(&amp;N)：</translation>
    </message>
</context>
<context>
    <name>NumbersDialog</name>
    <message>
        <source>All numbers of the bus</source>
        <translation>总线的所有数值</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>全部复制(&amp;A)</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>总线</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>发现</translation>
    </message>
    <message>
        <source>What</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>What was found</source>
        <translation>发现内容</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>处理办法</translation>
    </message>
</context>
<context>
    <name>ObjectChange</name>
    <message>
        <source>%1: %2 was %3, is %4: the software was changed.</source>
        <translation>%1：%2 原为 %3，现为 %4：软件已更改。</translation>
    </message>
    <message>
        <source>%1: %2 fell from %3 to %4: it was reset, or the device repaired.</source>
        <translation>%1：%2 从 %3 降至 %4：已复位，或设备经过维修。</translation>
    </message>
    <message>
        <source>%1: %2 rose from %3 to %4.</source>
        <translation>%1：%2 从 %3 升至 %4。</translation>
    </message>
    <message>
        <source>%1: %2 was %3, is %4.</source>
        <translation>%1：%2 原为 %3，现为 %4。</translation>
    </message>
    <message>
        <source>%1: %2 could not be read this time. %3</source>
        <translation>%1：%2 这次未能读取。%3</translation>
    </message>
    <message>
        <source>%1: %2 could be read this time. Before: %3</source>
        <translation>%1：%2 这次已能读取。此前：%3</translation>
    </message>
    <message>
        <source>%1: %2 is new.</source>
        <translation>%1：%2 是新增的。</translation>
    </message>
    <message>
        <source>%1: %2 is not there any more.</source>
        <translation>%1：%2 已不存在。</translation>
    </message>
</context>
<context>
    <name>OrdinaryFile</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 不是文件。</translation>
    </message>
</context>
<context>
    <name>PatienceDialog</name>
    <message>
        <source>Patience with slow nodes</source>
        <translation>慢速节点等待设置</translation>
    </message>
    <message>
        <source>How long to wait for a node&apos;s answer before it counts as silent. Every repeat waits twice as long as the try before it.</source>
        <translation>等待节点应答多久后将其视为无响应。每次重试的等待时间是上一次的两倍。</translation>
    </message>
    <message>
        <source>&amp;Time-out:</source>
        <translation>超时时间(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Repeats:</source>
        <translation>重试次数(&amp;R)：</translation>
    </message>
    <message>
        <source>Nodes with a patience of their &amp;own:</source>
        <translation>单独设置的节点(&amp;O)：</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>超时时间</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>重试次数</translation>
    </message>
    <message>
        <source>&amp;Add node</source>
        <translation>添加节点(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move node</source>
        <translation>移除节点(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>默认值(&amp;D)</translation>
    </message>
</context>
<context>
    <name>PdoWords</name>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>PDO %1, too short for its mapping: %2</source>
        <translation>PDO %1，短于其映射：%2</translation>
    </message>
    <message>
        <source>PDO %1: %2</source>
        <translation>PDO %1: %2</translation>
    </message>
    <message>
        <source>PDO %1 to the node: %2</source>
        <translation>发给节点的 PDO %1：%2</translation>
    </message>
</context>
<context>
    <name>PlaybackAddress</name>
    <message>
        <source>a number from 0.01 to 1000, &quot;max&quot; or &quot;step&quot;</source>
        <translation>0.01 到 1000 之间的数、“max”或“step”</translation>
    </message>
    <message>
        <source>&quot;nearest&quot; or &quot;past&quot;</source>
        <translation>“nearest”或“past”</translation>
    </message>
    <message>
        <source>the name of a channel of the trace</source>
        <translation>总线记录中某个通道的名称</translation>
    </message>
    <message>
        <source>&quot;yes&quot; or &quot;no&quot;</source>
        <translation>“yes”或“no”</translation>
    </message>
    <message>
        <source>Playing back has no setting &quot;%1&quot;. There are: %2.</source>
        <translation>回放没有“%1”这个设置。可用的设置：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes %2, not &quot;%3&quot;.</source>
        <translation>“%1”应为%2，而不是“%3”。</translation>
    </message>
</context>
<context>
    <name>PlaybackBar</name>
    <message>
        <source>Next frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Play one frame and pause</source>
        <translation>播放一帧后暂停</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Play the trace from the beginning when it is over</source>
        <translation>总线记录结束后从头播放</translation>
    </message>
    <message>
        <source>without pauses</source>
        <translation>无间隔</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>重新播放</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3</source>
        <translation>%1，第 %2 帧，共 %3 帧</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>已暂停于 %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>The trace is over. Play it again to read its devices.</source>
        <translation>总线记录已播放完。要读取其中的设备，请重新播放。</translation>
    </message>
    <message>
        <source>So many times as fast as it was recorded</source>
        <translation>相对于录制时的播放速度倍数</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>How much of the time is shown</source>
        <translation>显示的时间长度</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Holds the plot; the values are still collected. Drag to see a part, turn the wheel to see more or less, double-click to follow again.</source>
        <translation>暂停图形；数值仍在收集。拖动可查看一部分，滚轮可放大或缩小，双击恢复跟随。</translation>
    </message>
    <message>
        <source>Tick values in the watch list: they are plotted here.</source>
        <translation>在监视列表中勾选数值：会在这里绘制曲线。</translation>
    </message>
</context>
<context>
    <name>PluginLibrary</name>
    <message>
        <source>The file %1 is no plug-in: %2</source>
        <translation>文件 %1 不是插件：%2</translation>
    </message>
    <message>
        <source>The library %1 is a plug-in for another program.</source>
        <translation>库 %1 是其他程序的插件。</translation>
    </message>
    <message>
        <source>The plug-in %1 cannot be loaded: %2</source>
        <translation>无法加载插件 %1：%2</translation>
    </message>
    <message>
        <source>The plug-in %1 was made for another version of this program (it does not know the interface %2).</source>
        <translation>插件 %1 是为本程序的其他版本制作的（它不支持接口 %2）。</translation>
    </message>
</context>
<context>
    <name>PluginSession</name>
    <message>
        <source>There is no plug-in in the folder %1.</source>
        <translation>文件夹 %1 中没有插件。</translation>
    </message>
</context>
<context>
    <name>ReadWords</name>
    <message>
        <source>Read finished. Nodes: %1, %2.</source>
        <translation>读取完成。节点：%1，%2。</translation>
    </message>
    <message>
        <source>values: %1, objects not there: %2, failed: %3</source>
        <translation>值：%1，不存在的对象：%2，失败：%3</translation>
    </message>
    <message>
        <source>Nothing was read, because the bus was lost: %1</source>
        <translation>未读取任何数据，因为总线已丢失：%1</translation>
    </message>
    <message>
        <source>Nothing was read, because you disconnected.</source>
        <translation>未读取任何数据，因为您断开了连接。</translation>
    </message>
    <message>
        <source>The read was cancelled by the user.</source>
        <translation>读取已被用户取消。</translation>
    </message>
    <message>
        <source>Nothing was read, because node 1, the bus controller, was not heard. Is the vehicle switched on, and does node 1 send a heartbeat?</source>
        <translation>未读取任何数据，因为未收到总线控制器（节点 1）的信号。车辆是否已开机？节点 1 是否发送心跳？</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the bus was lost: %5 Values read until then: %4.</source>
        <translation>读取停止于节点 %1 的对象 %2 子索引 %3，因为总线已丢失：%5 此前已读取的值：%4。</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because you disconnected. Values read until then: %4.</source>
        <translation>读取停止于节点 %1 的对象 %2 子索引 %3，因为您断开了连接。此前已读取的值：%4。</translation>
    </message>
    <message>
        <source>The read was cancelled by the user at node %1, object %2 sub-index %3. Values read until then: %4.</source>
        <translation>用户在节点 %1 的对象 %2 子索引 %3 处取消了读取。此前已读取的值：%4。</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the request could not be sent: the bus is overloaded, or nobody acknowledges. Values read until then: %4.</source>
        <translation>读取停止于节点 %1 的对象 %2 子索引 %3，因为请求无法发送：总线过载，或无节点确认。此前已读取的值：%4。</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the node is in the state Stopped and answers no SDO. Values read until then: %4.</source>
        <translation>读取停止于节点 %1 的对象 %2 子索引 %3，因为该节点处于停止状态，不应答 SDO。此前已读取的值：%4。</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the node keeps restarting. Look at its supply. Values read until then: %4.</source>
        <translation>读取停止于节点 %1 的对象 %2 子索引 %3，因为该节点不断重新启动。请检查其供电。此前已读取的值：%4。</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because it did not answer. Values read until then: %4.</source>
        <translation>读取停止于节点 %1 的对象 %2 子索引 %3，因为该节点未应答。此前已读取的值：%4。</translation>
    </message>
    <message>
        <source>Another client is reading node %1. Objects of it may take long or fail; end the other program, or take its adapter off the bus.</source>
        <translation>另一个客户端正在读取节点 %1。该节点的对象可能耗时较长或失败；请结束另一个程序，或将其适配器从总线上取下。</translation>
    </message>
    <message>
        <source>Reading node %1 (%2 of %3), object %4 ...</source>
        <translation>正在读取节点 %1（第 %2 个，共 %3 个），对象 %4 ...</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>剩余 %1 秒</translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>剩余 %1 分钟</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 以及另外 %2 个</translation>
    </message>
    <message>
        <source>Not read from node %1: %2. %3.</source>
        <translation>未能从节点 %1 读取：%2。%3。</translation>
    </message>
    <message>
        <source>The bus was full while nodes were looked for, so nodes may be missing. Find out who sends so much, and read again.</source>
        <translation>查找节点时总线已满，因此可能缺少节点。请找出是谁发送了这么多消息，然后重新读取。</translation>
    </message>
    <message>
        <source>Nothing was read, because node 1, the bus controller, was not heard: the bus is full, and the node&apos;s heartbeat may find no room on it. Find out who sends so much, and read again.</source>
        <translation>未读取任何数据，因为未收到总线控制器（节点 1）的信号：总线已满，该节点的心跳可能没有发送机会。请找出是谁发送了这么多消息，然后重新读取。</translation>
    </message>
    <message>
        <source>The read stopped at node %1, object %2 sub-index %3, because the bus is full, and the node&apos;s answer may find no room on it. Find out who sends so much, and read again. Values read until then: %4.</source>
        <translation>读取停止于节点 %1 的对象 %2 子索引 %3，因为总线已满，该节点的应答可能没有发送机会。请找出是谁发送了这么多消息，然后重新读取。此前已读取的值：%4。</translation>
    </message>
    <message>
        <source>Nothing was read, because a check-up is using the bus. Wait for its end or cancel it, then read again.</source>
        <translation>没有读取任何内容，因为检查正在使用总线。请等待结束或取消检查，然后再次读取。</translation>
    </message>
    <message>
        <source>Nothing is known of node %1: requests or answers found no room on the bus. It is overloaded, or nobody acknowledges; scan again when it is quieter.</source>
        <translation>对节点 %1 一无所知：请求或应答在总线上没有空间。总线过载，或无人应答确认；请在总线较空闲时重新扫描。</translation>
    </message>
</context>
<context>
    <name>ReportFiles</name>
    <message>
        <source>No new report was written over it.</source>
        <translation>未写入新报告，原报告未被覆盖。</translation>
    </message>
    <message>
        <source>No report was written to %1.</source>
        <translation>未向 %1 写入报告。</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translation>报告已保存：%1</translation>
    </message>
    <message>
        <source>Report saved: %1. The earlier one is kept as &quot;%2&quot;.</source>
        <translation>报告已保存：%1。之前的报告保留为“%2”。</translation>
    </message>
    <message>
        <source>The earlier report could not be kept: %1 cannot be written (%2).</source>
        <translation>无法保留之前的报告：无法写入 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>RuleReading</name>
    <message>
        <source>These are no rules.</source>
        <translation>这不是规则。</translation>
    </message>
    <message>
        <source>These rules are for a newer program.</source>
        <translation>这些规则用于更新版本的程序。</translation>
    </message>
    <message>
        <source>%1 (rule &quot;%2&quot;)</source>
        <translation>%1（规则“%2”）</translation>
    </message>
    <message>
        <source>A table has at most %1 words.</source>
        <translation>一个表最多 %1 个词条。</translation>
    </message>
    <message>
        <source>Noise cannot be negative.</source>
        <translation>噪声不能为负。</translation>
    </message>
    <message>
        <source>This is lower than the first one.</source>
        <translation>它小于起始值。</translation>
    </message>
    <message>
        <source>A number, or one like &quot;2310h&quot;, is wanted.</source>
        <translation>应为数字，或 &quot;2310h&quot; 这样的写法。</translation>
    </message>
    <message>
        <source>One of these words is wanted: %1.</source>
        <translation>应为以下词之一：%1。</translation>
    </message>
    <message>
        <source>A name of small letters, digits and - is wanted.</source>
        <translation>应为由小写字母、数字和 - 组成的名称。</translation>
    </message>
    <message>
        <source>A rule has at most two loops.</source>
        <translation>一条规则最多两个循环。</translation>
    </message>
    <message>
        <source>A loop runs from a lower to a higher number, %1 at most.</source>
        <translation>循环从较小的数到较大的数，最多 %1 次。</translation>
    </message>
    <message>
        <source>A loop is written &quot;s in 6040h&quot;, &quot;b in 0 to 15&quot; or &quot;p in 6165h to 6174h&quot;.</source>
        <translation>循环写作 &quot;s in 6040h&quot;、&quot;b in 0 to 15&quot; 或 &quot;p in 6165h to 6174h&quot;。</translation>
    </message>
    <message>
        <source>A severity is missing.</source>
        <translation>缺少严重程度。</translation>
    </message>
    <message>
        <source>1 to %1 cases are wanted.</source>
        <translation>应有 1 至 %1 种情况。</translation>
    </message>
    <message>
        <source>The sentence that says what was found is missing.</source>
        <translation>缺少说明所发现问题的句子。</translation>
    </message>
    <message>
        <source>The condition is missing.</source>
        <translation>缺少条件。</translation>
    </message>
    <message>
        <source>A text is no number</source>
        <translation>文本不是数字</translation>
    </message>
    <message>
        <source>The English text, &quot;en&quot;, is missing.</source>
        <translation>缺少英文文本 &quot;en&quot;。</translation>
    </message>
    <message>
        <source>There is no rule of this name before it, to be switched off.</source>
        <translation>此前没有可关闭的同名规则。</translation>
    </message>
    <message>
        <source>A rule of the vehicle has no objects.</source>
        <translation>整车规则不能使用对象。</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>没有文件夹 %1。</translation>
    </message>
    <message>
        <source>The folder %1 has more than %2 files; the others are left out.</source>
        <translation>文件夹 %1 中的文件超过 %2 个；其余的不予读取。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 无法读取：%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes.</source>
        <translation>文件大于 %1 字节。</translation>
    </message>
    <message>
        <source>%1: There are more than %2 rules; this file&apos;s others are left out.</source>
        <translation>%1：规则超过 %2 条；此文件中的其余规则不予采用。</translation>
    </message>
</context>
<context>
    <name>SavedVehicle</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>无法读取文件 %1：%2。</translation>
    </message>
    <message>
        <source>The file %1 is far too large for a vehicle.</source>
        <translation>文件 %1 对一辆车来说太大了。</translation>
    </message>
    <message>
        <source>no good snapshot: %1</source>
        <translation>不是有效的快照：%1</translation>
    </message>
    <message>
        <source>neither a snapshot nor an exchange file: %1</source>
        <translation>既不是快照也不是交换文件：%1</translation>
    </message>
    <message>
        <source>The file %1 is %2</source>
        <translation>文件 %1 %2</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Lowest %1 (cell %2), highest %3 (cell %4), difference %5 mV.</source>
        <translation>最低 %1（电芯 %2），最高 %3（电芯 %4），相差 %5 mV。</translation>
    </message>
    <message>
        <source>The battery allows %1 to %2 (dashed lines).</source>
        <translation>电池允许 %1 至 %2（虚线）。</translation>
    </message>
    <message>
        <source>The battery allows up to %1 (dashed line).</source>
        <translation>电池最高允许 %1（虚线）。</translation>
    </message>
    <message>
        <source>The battery allows no less than %1 (dashed line).</source>
        <translation>电池最低允许 %1（虚线）。</translation>
    </message>
    <message>
        <source>The battery names no limits.</source>
        <translation>电池没有给出限值。</translation>
    </message>
    <message>
        <source>Outside of that: cell %1.</source>
        <translation>超出范围：电芯 %1。</translation>
    </message>
    <message>
        <source>Not read: cell %1.</source>
        <translation>未读取：电芯 %1。</translation>
    </message>
    <message>
        <source>%1 on %2, %3 on %4.</source>
        <translation>%2为 %1，%4为 %3。</translation>
    </message>
    <message>
        <source>What to do:</source>
        <translation>处理办法：</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>revision %1</source>
        <translation>修订版 %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>less than 1 ms</source>
        <translation>不到 1 ms</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>零件号</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>修订版</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Answers after</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Data sheet</source>
        <translation>数据表</translation>
    </message>
    <message>
        <source>%1, pack %2</source>
        <translation>%1，电池组 %2</translation>
    </message>
    <message>
        <source>Cell voltages</source>
        <translation>电芯电压</translation>
    </message>
    <message>
        <source>State of health over the visits</source>
        <translation>历次到店的健康状态</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>节点 %1</translation>
    </message>
    <message>
        <source>The device does not say who it is.</source>
        <translation>设备没有说明自己的身份。</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>部件</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>部件</translation>
    </message>
    <message>
        <source>No component was heard.</source>
        <translation>没有听到任何部件。</translation>
    </message>
    <message>
        <source>Component by component</source>
        <translation>逐个部件</translation>
    </message>
    <message>
        <source>Everything that the devices have</source>
        <translation>设备中的全部内容</translation>
    </message>
    <message>
        <source>Quick: the most important values</source>
        <translation>快速：最重要的值</translation>
    </message>
    <message>
        <source>Taken from an exchange file</source>
        <translation>来自交换文件</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n 个故障</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n 个警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n 条提示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n component(s) not fully checked</source>
        <translation>
            <numerusform>%n 个部件未完全检查</numerusform>
        </translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技师</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>里程</translation>
    </message>
    <message>
        <source>What was read</source>
        <translation>读取范围</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>总线</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Read with</source>
        <translation>读取程序</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>In order</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>In order, with notes</source>
        <translation>正常，有提示</translation>
    </message>
    <message>
        <source>Not everything could be checked</source>
        <translation>未能检查全部项目</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>Faults were found</source>
        <translation>发现故障</translation>
    </message>
    <message>
        <source>Nothing was found, and all components were checked.</source>
        <translation>没有发现问题，所有部件均已检查。</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>检修报告</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>未检查</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>更换</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Fixed data</source>
        <translation>固定数据</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>检查结果</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>What</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>变化</translation>
    </message>
    <message>
        <source>What was found, and what to do</source>
        <translation>发现的问题与处理办法</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>没有发现问题。</translation>
    </message>
    <message>
        <source>It could not be checked.</source>
        <translation>无法检查。</translation>
    </message>
    <message>
        <source>What could not be checked</source>
        <translation>未能检查的内容</translation>
    </message>
    <message>
        <source>What has changed since %1</source>
        <translation>自 %1 以来的变化</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>没有变化。</translation>
    </message>
    <message numerus="yes">
        <source>And %n more change(s).</source>
        <translation>
            <numerusform>另有 %n 处变化。</numerusform>
        </translation>
    </message>
    <message>
        <source>Why</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>哪些</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>What was not read</source>
        <translation>未读取的内容</translation>
    </message>
    <message>
        <source>Everything that was asked for was answered.</source>
        <translation>所有请求均已得到应答。</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>记录凭证</translation>
    </message>
    <message>
        <source>This report was made from a snapshot, a file that holds everything that the devices answered. Its fingerprint (SHA-256) is:</source>
        <translation>本报告由快照生成，快照文件包含设备应答的全部内容。其指纹 (SHA-256) 为：</translation>
    </message>
    <message>
        <source>To see whether a snapshot is the one of this report, compare: &quot;sha256sum FILE.dxsnap&quot; on Linux, &quot;certutil -hashfile FILE.dxsnap SHA256&quot; on Windows.</source>
        <translation>要确认某个快照是否属于本报告，请比对：Linux 上用“sha256sum 文件.dxsnap”，Windows 上用“certutil -hashfile 文件.dxsnap SHA256”。</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a date is written, with the letters of QLocale::toString(): 3 September 2026</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <extracomment>Date, time of the day, time zone</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (node %2)</source>
        <translation>%1（节点 %2）</translation>
    </message>
    <message>
        <source>State of charge</source>
        <translation>荷电状态</translation>
    </message>
    <message>
        <source>State of health</source>
        <translation>健康状态</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Temperature of the electronics</source>
        <translation>电子元件温度</translation>
    </message>
    <message>
        <source>Temperature of the battery</source>
        <translation>电池温度</translation>
    </message>
    <message>
        <source>Temperature around</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>剩余电量</translation>
    </message>
    <message>
        <source>Energy when full</source>
        <translation>满电电量</translation>
    </message>
    <message>
        <source>Energy when new</source>
        <translation>额定电量</translation>
    </message>
    <message>
        <source>Number of cells</source>
        <translation>电芯数量</translation>
    </message>
    <message>
        <source>Cycles of its lifetime</source>
        <translation>寿命循环次数</translation>
    </message>
    <message>
        <source>Discharges so far</source>
        <translation>累计放电次数</translation>
    </message>
    <message>
        <source>Charges so far</source>
        <translation>累计充电次数</translation>
    </message>
    <message>
        <source>Deep discharges</source>
        <translation>过放次数</translation>
    </message>
    <message>
        <source>Short circuits</source>
        <translation>短路次数</translation>
    </message>
    <message>
        <source>Over-temperatures</source>
        <translation>过温次数</translation>
    </message>
    <message>
        <source>Rated voltage</source>
        <translation>额定电压</translation>
    </message>
    <message>
        <source>Greatest continuous input current</source>
        <translation>最大持续输入电流</translation>
    </message>
    <message>
        <source>Greatest continuous output current</source>
        <translation>最大持续输出电流</translation>
    </message>
    <message>
        <source>Time switched on</source>
        <translation>开机时间</translation>
    </message>
    <message>
        <source>Time in standby</source>
        <translation>待机时间</translation>
    </message>
    <message>
        <source>Times switched on</source>
        <translation>开机次数</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>最大 %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>最小 %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>限值</translation>
    </message>
    <message numerus="yes">
        <source>%n more object(s)</source>
        <translation>
            <numerusform>另有 %n 个对象</numerusform>
        </translation>
    </message>
    <message>
        <source>not read this time</source>
        <translation>这次未读取</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>not read this time; the name is from an earlier visit</source>
        <translation>这次未读取；名称来自以前的记录</translation>
    </message>
    <message>
        <source>None of its values could be read.</source>
        <translation>它的数值均无法读取。</translation>
    </message>
    <message>
        <source>Taken from a trace: what others read in it</source>
        <translation>来自总线记录：其他程序在其中读取的内容</translation>
    </message>
    <message>
        <source>That is the snapshot as the archive keeps it. Saved with the notes that were entered since, its file has the fingerprint:</source>
        <translation>这是档案保存的快照。连同之后填写的备注一起保存时，其文件的指纹为：</translation>
    </message>
    <message>
        <source>External voltage</source>
        <translation>外部电压</translation>
    </message>
    <message>
        <source>Peak input current</source>
        <translation>输入峰值电流</translation>
    </message>
    <message>
        <source>Duration of the peak input current</source>
        <translation>输入峰值电流持续时间</translation>
    </message>
    <message>
        <source>Peak output current</source>
        <translation>输出峰值电流</translation>
    </message>
    <message>
        <source>Duration of the peak output current</source>
        <translation>输出峰值电流持续时间</translation>
    </message>
    <message>
        <source>Current on side B</source>
        <translation>B 侧电流</translation>
    </message>
    <message>
        <source>AC voltage</source>
        <translation>交流电压</translation>
    </message>
    <message>
        <source>AC current</source>
        <translation>交流电流</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Insulation resistance</source>
        <translation>绝缘电阻</translation>
    </message>
    <message>
        <source>Auxiliary current</source>
        <translation>辅助电流</translation>
    </message>
    <message>
        <source>Auxiliary voltage</source>
        <translation>辅助电压</translation>
    </message>
    <message>
        <source>Time of discharging so far</source>
        <translation>累计放电时间</translation>
    </message>
    <message>
        <source>Time of charging so far</source>
        <translation>累计充电时间</translation>
    </message>
    <message>
        <source>Charge given so far</source>
        <translation>累计放出电量</translation>
    </message>
    <message>
        <source>Charge taken so far</source>
        <translation>累计充入电量</translation>
    </message>
    <message>
        <source>Energy given so far</source>
        <translation>累计放出能量</translation>
    </message>
    <message>
        <source>Energy taken so far</source>
        <translation>累计充入能量</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Operating time since the last start</source>
        <translation>自上次启动以来的运行时间</translation>
    </message>
    <message>
        <source>Accelerator position</source>
        <translation>加速器位置</translation>
    </message>
    <message>
        <source>Electric brake position</source>
        <translation>电制动位置</translation>
    </message>
    <message>
        <source>Earlier visits may be missing, as the archive could not be read.</source>
        <translation>由于无法读取档案库，可能缺少以前的到店记录。</translation>
    </message>
    <message>
        <source>Number of visits that are missing, as they are damaged in the archive: %1.</source>
        <translation>因在档案库中已损坏而缺少的到店记录数：%1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ServiceReportDialog</name>
    <message>
        <source>Service report</source>
        <translation>维修报告</translation>
    </message>
    <message>
        <source>With what has &amp;changed since the last visit</source>
        <translation>包含自上次到访以来的变化(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open it then</source>
        <translation>完成后打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>语言(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Workshop:</source>
        <translation>维修店(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>文件夹(&amp;F)：</translation>
    </message>
    <message>
        <source>Write &amp;report</source>
        <translation>写报告(&amp;R)</translation>
    </message>
    <message>
        <source>Folder for reports</source>
        <translation>报告文件夹</translation>
    </message>
    <message>
        <source>Service report: %1 and %2</source>
        <translation>维修报告：%1 和 %2</translation>
    </message>
    <message>
        <source>Lo&amp;go:</source>
        <translation>徽标(&amp;G)：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Logo of the workshop</source>
        <translation>维修店徽标</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>图片 (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>ServiceReportFiles</name>
    <message>
        <source>There are %1 reports named %2 in the folder; please move some away.</source>
        <translation>文件夹中有 %1 份名为 %2 的报告，请移走一些。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>无法写入文件 %1：%2。</translation>
    </message>
</context>
<context>
    <name>ShareSetting</name>
    <message>
        <source>Share of the bus</source>
        <translation>总线占用比例</translation>
    </message>
    <message>
        <source>How much of the bus a check-up may use, in percent. Less takes longer and leaves the vehicle more room for its own messages.</source>
        <translation>检查最多可占用总线的百分比。数值越小耗时越长，给车辆自身报文留出的余量越大。</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Which node is it the data sheet of?</source>
        <translation>这是哪个节点的数据表？</translation>
    </message>
</context>
<context>
    <name>ShownVehicle</name>
    <message>
        <source>Values from a file, not of now.</source>
        <translation>文件中的值，并非当前值。</translation>
    </message>
    <message>
        <source>Values from a file, not of now: it was saved on %1.</source>
        <translation>文件中的值，并非当前值：文件保存于 %1。</translation>
    </message>
    <message>
        <source>Vehicle without a serial number</source>
        <translation>无序列号的车辆</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>车辆 %1</translation>
    </message>
    <message>
        <source>%1, is being read</source>
        <translation>%1，正在读取</translation>
    </message>
    <message>
        <source>%1, read on %2</source>
        <translation>%1，读取于 %2</translation>
    </message>
    <message>
        <source>%1, not complete</source>
        <translation>%1，不完整</translation>
    </message>
    <message>
        <source>Old values, read on %1: the bus is not connected now.</source>
        <translation>旧值，读取于 %1：总线当前未连接。</translation>
    </message>
    <message>
        <source>Old values, read on %1: the bus was disconnected since. Read again (F5).</source>
        <translation>旧值，读取于 %1：此后总线曾断开。请重新读取 (F5)。</translation>
    </message>
    <message>
        <source>Old values, read on %1: no longer heard is node %2.</source>
        <translation>旧值，读取于 %1：不再收到节点 %2 的消息。</translation>
    </message>
    <message>
        <source>Not complete: the read of %1 ended early. What is missing was not read.</source>
        <translation>不完整：%1 的读取提前结束。缺少的内容未被读取。</translation>
    </message>
    <message numerus="yes">
        <source>Not complete: %n value(s) could not be read on %1. The messages name them.</source>
        <translation>
            <numerusform>不完整：%1 读取时有 %n 个值无法读取，详见消息。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimulatedBus</name>
    <message>
        <source>The simulated bus is down</source>
        <translation>模拟总线已关闭</translation>
    </message>
    <message>
        <source>The simulated bus runs at %1 bit/s already, not at %2</source>
        <translation>模拟总线已在以 %1 bit/s 运行，而不是 %2</translation>
    </message>
</context>
<context>
    <name>Simulator::SimulatedCanDevice</name>
    <message>
        <source>The simulated bus is down</source>
        <translation>模拟总线已关闭</translation>
    </message>
    <message>
        <source>%1 bit/s is no bit rate of CAN; possible are 10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000 and 1000000, or 0 for as fast as possible</source>
        <translation>%1 bit/s 不是 CAN 波特率；可用值为 10000、20000、50000、100000、125000、250000、500000、800000 和 1000000，或用 0 表示尽可能快</translation>
    </message>
    <message>
        <source>Cannot write this kind of frame</source>
        <translation>无法发送此类帧</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>没有此设备或地址</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>没有可用的缓冲区空间</translation>
    </message>
    <message>
        <source>The simulated bus is gone</source>
        <translation>模拟总线已消失</translation>
    </message>
    <message>
        <source>There is no node %1 for the fault &quot;%2&quot;</source>
        <translation>没有可施加故障“%2”的节点 %1</translation>
    </message>
</context>
<context>
    <name>SnapshotComparison</name>
    <message>
        <source>%1 is new.</source>
        <translation>%1 是新增的。</translation>
    </message>
    <message>
        <source>%1 is gone.</source>
        <translation>%1 已不存在。</translation>
    </message>
    <message>
        <source>%1 was on node %2 before.</source>
        <translation>%1 原来在节点 %2 上。</translation>
    </message>
    <message>
        <source>%1 was replaced: serial number %2 before, %3 now.</source>
        <translation>%1 已更换：序列号原为 %2，现为 %3。</translation>
    </message>
    <message>
        <source>%1 could be read this time. Before: %2</source>
        <translation>%1 这次已能读取。此前：%2</translation>
    </message>
    <message>
        <source>%1 could not be read to its end this time. %2</source>
        <translation>%1 这次未能读取完。%2</translation>
    </message>
    <message>
        <source>The vehicle</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>%1: new: %2</source>
        <translation>%1：新：%2</translation>
    </message>
    <message>
        <source>%1: worse: %2</source>
        <translation>%1：加重：%2</translation>
    </message>
    <message>
        <source>%1: better: %2</source>
        <translation>%1：好转：%2</translation>
    </message>
    <message>
        <source>%1: not any more: %2</source>
        <translation>%1：不再有：%2</translation>
    </message>
    <message>
        <source>%1: not found, but not everything was checked: %2</source>
        <translation>%1：未发现，但并非全部经过检查：%2</translation>
    </message>
    <message>
        <source>%1 (node %2)</source>
        <comment>a device</comment>
        <translation>%1（节点 %2）</translation>
    </message>
    <message>
        <source>%1: found, but not everything was checked before: %2</source>
        <translation>%1：已发现，但之前并未检查全部内容：%2</translation>
    </message>
</context>
<context>
    <name>SnapshotFile</name>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>无法写入文件 %1：%2。</translation>
    </message>
</context>
<context>
    <name>SnapshotReading</name>
    <message>
        <source>The nodes do not stand in the order of their IDs.</source>
        <translation>节点没有按 ID 顺序排列。</translation>
    </message>
    <message>
        <source>This is no snapshot.</source>
        <translation>这不是快照。</translation>
    </message>
    <message>
        <source>This snapshot was made by a newer program. It takes at least the program&apos;s version that made it.</source>
        <translation>此快照由较新的程序创建。至少需要创建它的程序版本。</translation>
    </message>
    <message>
        <source>A date and time as in ISO 8601 is wanted.</source>
        <translation>此处应为 ISO 8601 格式的日期和时间。</translation>
    </message>
    <message>
        <source>This word is not known.</source>
        <translation>未知的词。</translation>
    </message>
    <message>
        <source>The entries do not stand in the order of index and sub-index.</source>
        <translation>条目没有按索引和子索引顺序排列。</translation>
    </message>
    <message>
        <source>This is no data type of CiA 301.</source>
        <translation>这不是 CiA 301 的数据类型。</translation>
    </message>
    <message>
        <source>Bytes are wanted, two hexadecimal digits each, in lower case.</source>
        <translation>此处应为字节，每个字节两位小写十六进制数字。</translation>
    </message>
    <message>
        <source>There is a value as well as a reason why there is none.</source>
        <translation>既有值，又有没有值的原因。</translation>
    </message>
    <message>
        <source>A number or a text is wanted.</source>
        <translation>此处应为数字或文本。</translation>
    </message>
    <message>
        <source>There is neither a value nor a reason why there is none.</source>
        <translation>既没有值，也没有说明为什么没有值。</translation>
    </message>
    <message>
        <source>The bytes do not fit the data type.</source>
        <translation>字节与数据类型不符。</translation>
    </message>
    <message>
        <source>The value is not that of the bytes.</source>
        <translation>值与字节不一致。</translation>
    </message>
</context>
<context>
    <name>SnapshotWords</name>
    <message>
        <source>The device does not have it.</source>
        <translation>设备没有此项。</translation>
    </message>
    <message>
        <source>The device refused it: %1.</source>
        <translation>设备拒绝了：%1。</translation>
    </message>
    <message>
        <source>The device did not answer.</source>
        <translation>设备没有应答。</translation>
    </message>
    <message numerus="yes">
        <source>The answer has %n byte(s), which does not fit the object.</source>
        <translation>
            <numerusform>应答有 %n 个字节，与对象不符。</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer failed: %1.</source>
        <translation>传输失败：%1。</translation>
    </message>
    <message>
        <source>The device is stopped and answers nothing.</source>
        <translation>设备已停止，不作任何应答。</translation>
    </message>
    <message>
        <source>It was not asked any more.</source>
        <translation>没有再询问。</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>设备不应答。</translation>
    </message>
    <message>
        <source>The reading was ended before all was asked.</source>
        <translation>读取在全部询问完之前结束。</translation>
    </message>
    <message>
        <source>Not recorded: %1.</source>
        <translation>未记录：%1。</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Frames: %1/s</source>
        <translation>帧：%1/秒</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>未连接。</translation>
    </message>
    <message>
        <source>Connection lost: %1 Trying to connect again ...</source>
        <translation>连接已丢失：%1 正在重新连接 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>End the read; what was read stays (Esc)</source>
        <translation>结束读取；已读取的内容会保留 (Esc)</translation>
    </message>
    <message>
        <source>Nodes: %1</source>
        <translation>节点：%1</translation>
    </message>
    <message>
        <source>Ending the read ...</source>
        <translation>正在结束读取 ...</translation>
    </message>
    <message>
        <source>Looking for nodes ...</source>
        <translation>正在查找节点 ...</translation>
    </message>
    <message>
        <source>Objects of this read, or of the last one. Since the bus was connected: requests repeated: %1, frames sent again: %2, overruns: %3</source>
        <translation>本次或上次读取的对象。自总线连接以来：重复请求：%1，重发帧：%2，溢出：%3</translation>
    </message>
    <message>
        <source>SDO: %1 read, %2 not there, %3 failed</source>
        <translation>SDO：%1 已读取，%2 不存在，%3 失败</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>not permitted</source>
        <translation>不允许该操作</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>文件或文件夹不存在</translation>
    </message>
    <message>
        <source>the medium or device failed</source>
        <translation>介质或设备故障</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>被其他程序占用</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>a part of the path is no folder</source>
        <translation>路径的一部分不是文件夹</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>no space is left</source>
        <translation>没有剩余空间</translation>
    </message>
    <message>
        <source>the medium is read-only</source>
        <translation>介质为只读</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>the interface is down</source>
        <translation>接口已关闭</translation>
    </message>
    <message>
        <source>no buffer is free</source>
        <translation>没有可用的缓冲区</translation>
    </message>
</context>
<context>
    <name>TextTemplate</name>
    <message>
        <source>A text has at most %1 characters</source>
        <translation>文本最多 %1 个字符</translation>
    </message>
    <message>
        <source>A brace is opened and not closed, at character %1</source>
        <translation>花括号未闭合，第 %1 个字符</translation>
    </message>
    <message>
        <source>A text is no number</source>
        <translation>文本不是数字</translation>
    </message>
</context>
<context>
    <name>TraceCanDevice</name>
    <message>
        <source>The trace %1 has no channel &quot;%2&quot;. There are: %3.</source>
        <translation>总线记录 %1 没有通道“%2”。可用的通道：%3。</translation>
    </message>
    <message>
        <source>The trace %1 has no frames.</source>
        <translation>总线记录 %1 没有任何帧。</translation>
    </message>
    <message>
        <source>Cannot write this kind of frame</source>
        <translation>无法发送此类帧</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>%1 的总线记录</translation>
    </message>
</context>
<context>
    <name>TraceExport</name>
    <message>
        <source>This format cannot hold: %1.</source>
        <translation>此格式无法保存：%1。</translation>
    </message>
    <message>
        <source>There were more frames than are kept: the oldest are missing.</source>
        <translation>帧数超过保留上限：缺少最早的帧。</translation>
    </message>
    <message>
        <source>candump log (*.log)</source>
        <translation>candump 日志 (*.log)</translation>
    </message>
    <message>
        <source>candump log, compressed (*.log.gz)</source>
        <translation>candump 日志，压缩 (*.log.gz)</translation>
    </message>
    <message>
        <source>asc trace (*.asc)</source>
        <translation>asc 记录 (*.asc)</translation>
    </message>
    <message>
        <source>trc trace (*.trc)</source>
        <translation>trc 记录 (*.trc)</translation>
    </message>
    <message>
        <source>pcap capture (*.pcap)</source>
        <translation>pcap 捕获 (*.pcap)</translation>
    </message>
    <message>
        <source>pcapng capture (*.pcapng)</source>
        <translation>pcapng 捕获 (*.pcapng)</translation>
    </message>
    <message>
        <source>There were more frames than are kept: the newest are missing.</source>
        <translation>帧数超过保留上限：缺少最新的帧。</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>This date is not understood, so times begin with the trace: &quot;%1&quot;.</source>
        <translation>无法识别此日期，因此时间从总线记录开始计算：“%1”。</translation>
    </message>
    <message>
        <source>A CAN FD frame; only classic frames are read.</source>
        <translation>CAN FD 帧；只读取经典帧。</translation>
    </message>
    <message>
        <source>The packet is no frame of a CAN bus.</source>
        <translation>该数据包不是 CAN 总线的帧。</translation>
    </message>
    <message>
        <source>The file is cut: its end is missing.</source>
        <translation>文件被截断：缺少结尾。</translation>
    </message>
    <message>
        <source>A length of %1 bytes cannot be: the rest is not read.</source>
        <translation>长度不可能为 %1 字节：其余部分不读取。</translation>
    </message>
    <message>
        <source>There are more than %1 channels.</source>
        <translation>通道超过 %1 个。</translation>
    </message>
    <message>
        <source>The packets are not of a CAN bus (link type %1).</source>
        <translation>这些数据包不属于 CAN 总线（链路类型 %1）。</translation>
    </message>
    <message>
        <source>The packets of interface %1 are not of a CAN bus (link type %2).</source>
        <translation>接口 %1 的数据包不属于 CAN 总线（链路类型 %2）。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>Reading failed: %1.</source>
        <translation>读取失败：%1。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Compressing failed.</source>
        <translation>压缩失败。</translation>
    </message>
    <message>
        <source>A section begins without its magic number: the rest is not read.</source>
        <translation>某一节开头没有标识数：其余部分不读取。</translation>
    </message>
    <message>
        <source>An interface is not described as one can be: the rest is not read.</source>
        <translation>某个接口的描述无效：其余部分不读取。</translation>
    </message>
    <message>
        <source>A packet is not described as one can be.</source>
        <translation>某个数据包的描述无效。</translation>
    </message>
    <message>
        <source>The times of its interface cannot be read.</source>
        <translation>无法读取其接口的时间。</translation>
    </message>
    <message>
        <source>The line has more than %1 characters.</source>
        <translation>该行超过 %1 个字符。</translation>
    </message>
    <message>
        <source>This is no frame: &quot;%1&quot;.</source>
        <translation>这不是帧：“%1”。</translation>
    </message>
    <message>
        <source>The identifier is larger than one can be.</source>
        <translation>标识符超出可能的范围。</translation>
    </message>
    <message>
        <source>The input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>%1 cannot be read. %2</source>
        <translation>无法读取 %1。%2</translation>
    </message>
    <message>
        <source>%1 is no trace that is known: a log of candump, asc, trc, pcap or pcapng, also compressed with gzip or zstd.</source>
        <translation>%1 不是已知的总线记录：candump 日志、asc、trc、pcap 或 pcapng，也可用 gzip 或 zstd 压缩。</translation>
    </message>
    <message>
        <source>The name %1 tells no format: it must end with .log, .asc, .trc, .pcap or .pcapng; .gz or .zst may follow.</source>
        <translation>名称 %1 未表明格式：它必须以 .log、.asc、.trc、.pcap 或 .pcapng 结尾；其后可加 .gz 或 .zst。</translation>
    </message>
    <message>
        <source>the names of channels</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>which channel a frame is of</source>
        <translation>帧属于哪个通道</translation>
    </message>
    <message>
        <source>what error frames say</source>
        <translation>错误帧的内容</translation>
    </message>
    <message>
        <source>who sent a frame</source>
        <translation>帧由谁发送</translation>
    </message>
    <message>
        <source>times finer than 100 µs</source>
        <translation>精度高于 100 µs 的时间</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 times its size, which no trace does: the rest is not read.</source>
        <translation>解压后超过其大小的 %1 倍，任何总线记录都不会如此：其余部分不读取。</translation>
    </message>
    <message>
        <source>The compressed data are cut: their end is missing.</source>
        <translation>压缩数据被截断：缺少结尾。</translation>
    </message>
    <message>
        <source>The compressed data are broken: the rest is not read.</source>
        <translation>压缩数据已损坏：其余部分不读取。</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>times before 1970</source>
        <translation>1970 年以前的时间</translation>
    </message>
    <message>
        <source>times after 2106</source>
        <translation>2106 年以后的时间</translation>
    </message>
</context>
<context>
    <name>TraceFolder</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Less than %1 MB are left on the disk of %2.</source>
        <translation>%2 所在磁盘剩余空间不足 %1 MB。</translation>
    </message>
    <message>
        <source>The folder %1 takes more than %2 MB: %3 cannot be removed.</source>
        <translation>文件夹 %1 占用超过 %2 MB：无法删除 %3。</translation>
    </message>
</context>
<context>
    <name>TraceLines</name>
    <message>
        <source>%1, under way</source>
        <translation>%1，进行中</translation>
    </message>
</context>
<context>
    <name>TraceModel</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>总线</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>发生的情况</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>The file is too long: only its first %1 frames are shown.</source>
        <translation>文件过长：仅显示前 %1 帧。</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read.</source>
        <translation>
            <numerusform>%n 行无法读取。</numerusform>
        </translation>
    </message>
    <message>
        <source>The first one: line %1. %2</source>
        <translation>第一处：第 %1 行。%2</translation>
    </message>
    <message>
        <source>%1 of %2 lines, %3 % looked at</source>
        <translation>%1 / %2 行，已查看 %3 %</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1（共 %2）</translation>
    </message>
    <message>
        <source>%1 from the first selected line to the last one</source>
        <translation>从所选第一行到最后一行：%1</translation>
    </message>
    <message>
        <source>Export the lines that are shown</source>
        <translation>导出所显示的行</translation>
    </message>
    <message>
        <source>Connect a bus (Ctrl+K): what is on it is shown here line by line. Or open a trace (Open...). Listening sends nothing.</source>
        <translation>请连接总线 (Ctrl+K)：总线上的内容将在此逐行显示。或打开一个记录（打开...）。监听不会发送任何内容。</translation>
    </message>
    <message>
        <source>What was on the bus</source>
        <translation>总线上的内容</translation>
    </message>
    <message>
        <source>The frames of the chosen line</source>
        <translation>所选行的帧</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copies the selected lines, or all that are shown (at most %1)</source>
        <translation>复制所选的行，或所显示的全部行（最多 %1 行）</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>导出(&amp;X)...</translation>
    </message>
    <message>
        <source>Saves the frames of the lines that are shown; the name tells the format</source>
        <translation>保存所显示行的帧；格式由文件名决定</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>事件(&amp;N)</translation>
    </message>
    <message>
        <source>Shows the events around the selected line</source>
        <translation>显示所选行前后的事件</translation>
    </message>
    <message>
        <source>F&amp;ollow</source>
        <translation>跟随(&amp;O)</translation>
    </message>
    <message>
        <source>Keeps the newest line in sight</source>
        <translation>始终显示最新的行</translation>
    </message>
    <message>
        <source>Only the first %1 lines were copied; &quot;Export&quot; saves all.</source>
        <translation>仅复制了前 %1 行；“导出”可保存全部。</translation>
    </message>
    <message>
        <source>There is not one frame in this file.</source>
        <translation>此文件中没有任何报文。</translation>
    </message>
    <message>
        <source>What was on the bus then is no longer in this list.</source>
        <translation>当时总线上的内容已不在此列表中。</translation>
    </message>
    <message>
        <source>Nothing has been heard yet.</source>
        <translation>尚未听到任何内容。</translation>
    </message>
    <message>
        <source>No line fits the filter.</source>
        <translation>没有符合筛选条件的行。</translation>
    </message>
    <message>
        <source>The frames of the line that is chosen above stand here, byte by byte.</source>
        <translation>此处逐字节显示上方所选行的帧。</translation>
    </message>
    <message>
        <source>Find in the trace</source>
        <translation>在总线记录中查找</translation>
    </message>
    <message>
        <source>Find the next line</source>
        <translation>查找下一行</translation>
    </message>
    <message>
        <source>Find the line before</source>
        <translation>查找上一行</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>%1 was not saved: other lines are shown by now.</source>
        <translation>%1 未保存：现在显示的是其他行。</translation>
    </message>
</context>
<context>
    <name>TraceRecorder</name>
    <message>
        <source>What was on the bus before a fault could not be saved. %1</source>
        <translation>故障前总线上的内容无法保存。%1</translation>
    </message>
    <message>
        <source>What was on the bus before a fault is saved: %1</source>
        <translation>故障前总线上的内容已保存：%1</translation>
    </message>
    <message numerus="yes">
        <source>Recorded: %1, %n frame(s)</source>
        <translation>
            <numerusform>已录制：%1，%n 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording %1 has ended. %2</source>
        <translation>录制 %1 已结束。%2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1 is still being written. Choose another name.</source>
        <translation>%1 仍在写入。请选择其他名称。</translation>
    </message>
</context>
<context>
    <name>TraceRecording</name>
    <message>
        <source>Less than %1 MB are left on the disk of %2: recording has ended.</source>
        <translation>%2 所在磁盘剩余空间少于 %1 MB：录制已结束。</translation>
    </message>
</context>
<context>
    <name>TraceSession</name>
    <message>
        <source>Names that begin with &quot;trace &quot; are for what is saved by itself in this folder, and removed again. Choose another one.</source>
        <translation>在此文件夹中，以“trace ”开头的名称用于自动保存并自动删除的文件。请选择其他名称。</translation>
    </message>
    <message numerus="yes">
        <source>Saved: %1, %n frame(s)</source>
        <translation>
            <numerusform>已保存：%1，%n 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>Another trace is shown by now: what was told of the devices of the one before is not used.</source>
        <translation>现在显示的是另一条记录：关于前一条记录中设备的信息未被使用。</translation>
    </message>
</context>
<context>
    <name>TraceTimes</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 µs</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 k</source>
        <translation>%1 k</translation>
    </message>
    <message>
        <source>%1 M</source>
        <translation>%1 M</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 帧</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 帧</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
</context>
<context>
    <name>TraceToolbar</name>
    <message>
        <source>Record to a file</source>
        <translation>录制到文件</translation>
    </message>
    <message>
        <source>Save the last 10 minutes</source>
        <translation>保存最近 10 分钟</translation>
    </message>
    <message>
        <source>Open a trace</source>
        <translation>打开总线记录</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Reading %1: %2</source>
        <translation>正在读取 %1：%2</translation>
    </message>
    <message>
        <source>Recording %1: %2, %3</source>
        <translation>正在录制到 %1：%2，%3</translation>
    </message>
    <message>
        <source>■ Stop recor&amp;ding</source>
        <translation>■ 停止录制(&amp;D)</translation>
    </message>
    <message>
        <source>● Recor&amp;d...</source>
        <translation>● 录制(&amp;D)...</translation>
    </message>
    <message>
        <source>Writes all that is heard from now on into a file</source>
        <translation>将此后听到的所有内容写入文件</translation>
    </message>
    <message>
        <source>&amp;Save last 10 min...</source>
        <translation>保存最近 10 分钟(&amp;S)...</translation>
    </message>
    <message>
        <source>Saves what was heard in the last ten minutes; it is kept all the time</source>
        <translation>保存最近十分钟听到的内容；这些内容一直保留</translation>
    </message>
    <message>
        <source>O&amp;pen...</source>
        <translation>打开(&amp;P)...</translation>
    </message>
    <message>
        <source>Opens a trace: a log of candump, asc, trc, pcap or pcapng, also compressed</source>
        <translation>打开记录：candump 日志、asc、trc、pcap 或 pcapng，也可为压缩文件</translation>
    </message>
    <message>
        <source>Liv&amp;e</source>
        <translation>实时(&amp;E)</translation>
    </message>
    <message>
        <source>Shows what is heard instead of the file</source>
        <translation>显示实时监听内容而不是文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Traces (%1)</source>
        <translation>总线记录 (%1)</translation>
    </message>
    <message>
        <source>Record to one &amp;file</source>
        <translation>录制到一个文件(&amp;F)</translation>
    </message>
    <message>
        <source>A new file every %1 &amp;MB</source>
        <translation>每 %1 MB 一个新文件(&amp;M)</translation>
    </message>
    <message numerus="yes">
        <source>A new file every %n m&amp;inute(s)</source>
        <translation>
            <numerusform>每 %n 分钟一个新文件(&amp;I)</numerusform>
        </translation>
    </message>
    <message>
        <source>The files get numbers: ride-0001.log, ride-0002.log</source>
        <translation>文件带编号：ride-0001.log、ride-0002.log</translation>
    </message>
    <message>
        <source>De&amp;vices...</source>
        <translation>设备(&amp;V)...</translation>
    </message>
    <message>
        <source>Opens a snapshot of this vehicle or the data sheet of a device: then the trace says what PDOs carry and what objects are called</source>
        <translation>打开此车辆的快照或某个设备的数据表：之后总线记录会说明 PDO 的内容和对象的名称</translation>
    </message>
</context>
<context>
    <name>TransferWords</name>
    <message>
        <source>the toggle bit did not alternate</source>
        <translation>翻转位没有交替</translation>
    </message>
    <message>
        <source>frames of it are missing in the trace</source>
        <translation>总线记录中缺少其中的帧</translation>
    </message>
    <message>
        <source>not as many bytes came as were announced</source>
        <translation>收到的字节数与声明的不符</translation>
    </message>
    <message>
        <source>the checksum is wrong</source>
        <translation>校验和错误</translation>
    </message>
    <message>
        <source>another client used the device meanwhile</source>
        <translation>同时有另一个客户端使用该设备</translation>
    </message>
    <message>
        <source>another request came before it was at its end</source>
        <translation>结束之前来了另一个请求</translation>
    </message>
    <message>
        <source>a part of it came twice</source>
        <translation>其中一部分重复出现</translation>
    </message>
    <message>
        <source>too long to be kept</source>
        <translation>太长，未完整保留</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>被拒绝：%1</translation>
    </message>
    <message>
        <source>ended by the client: %1</source>
        <translation>被客户端终止：%1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>没有应答</translation>
    </message>
    <message>
        <source>its frames make no whole value</source>
        <translation>其中的帧不能组成完整的值</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 帧</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 帧</translation>
    </message>
    <message>
        <source>%1 in segments, %2</source>
        <translation>%1，分段传输，%2</translation>
    </message>
    <message>
        <source>%1 in blocks, %2</source>
        <translation>%1，块传输，%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>read %1: %2</source>
        <translation>读取 %1：%2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 bytes and more</source>
        <translation>%1 个字节以上</translation>
    </message>
    <message>
        <source>read %1 = %2</source>
        <translation>读取 %1 = %2</translation>
    </message>
    <message>
        <source>write %1 = %2</source>
        <translation>写入 %1 = %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
</context>
<context>
    <name>TrendValues</name>
    <message>
        <source>Battery: state of health (%)</source>
        <translation>电池：健康状态 (%)</translation>
    </message>
    <message>
        <source>Battery: charge cycles</source>
        <translation>电池：充电循环</translation>
    </message>
    <message>
        <source>Battery: energy in it (Wh)</source>
        <translation>电池：电量 (Wh)</translation>
    </message>
    <message>
        <source>Battery: deep discharges</source>
        <translation>电池：深度放电</translation>
    </message>
    <message>
        <source>Battery: short circuits</source>
        <translation>电池：短路</translation>
    </message>
    <message>
        <source>Battery: over-temperatures</source>
        <translation>电池：过温</translation>
    </message>
    <message>
        <source>Display: distance</source>
        <translation>仪表：里程</translation>
    </message>
    <message>
        <source>Time switched on (h)</source>
        <translation>开机时间 (h)</translation>
    </message>
</context>
<context>
    <name>ValueAsking</name>
    <message>
        <source>Its value is no number.</source>
        <translation>其值不是数字。</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>%1 ... (%2 bytes)</source>
        <translation>%1 ...（%2 个字节）</translation>
    </message>
    <message>
        <source>nothing (0 bytes)</source>
        <translation>空（0 个字节）</translation>
    </message>
</context>
<context>
    <name>VehicleFiles</name>
    <message>
        <source>Vehicle data (*.dxxml)</source>
        <translation>车辆数据 (*.dxxml)</translation>
    </message>
    <message>
        <source>Save vehicle data</source>
        <translation>保存车辆数据</translation>
    </message>
    <message>
        <source>The values that were read are in no file. Save them before they go?</source>
        <translation>读取的值尚未存入任何文件。要在丢失之前保存吗？</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Do not save</source>
        <translation>不保存(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 不是文件。</translation>
    </message>
    <message>
        <source>A file cannot be opened now. Is a read running?</source>
        <translation>现在无法打开文件。是否正在读取？</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>已打开：%1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message>
        <source>What was shown before is still shown.</source>
        <translation>之前显示的内容仍在显示。</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Vehicle data (*.dxsnap *.dxxml *.zip)</source>
        <translation>车辆数据 (*.dxsnap *.dxxml *.zip)</translation>
    </message>
</context>
<context>
    <name>VehicleModel</name>
    <message>
        <source>Vehicle</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>到访次数</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>上次到访</translation>
    </message>
</context>
<context>
    <name>VehicleTable</name>
    <message>
        <source>The archive has no vehicle %1.</source>
        <translation>档案库中没有车辆 %1。</translation>
    </message>
</context>
<context>
    <name>VisitModel</name>
    <message>
        <source>Not judged</source>
        <translation>未评判</translation>
    </message>
    <message>
        <source>Check-up</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Check-up, with gaps</source>
        <translation>检查，有缺漏</translation>
    </message>
    <message>
        <source>Quick check-up</source>
        <translation>快速检查</translation>
    </message>
    <message>
        <source>Quick check-up, with gaps</source>
        <translation>快速检查，有缺漏</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>无序列号</translation>
    </message>
    <message>
        <source>%1 (node %2): %3</source>
        <translation>%1（节点 %2）：%3</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>到访</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>发现</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>From a trace</source>
        <translation>来自总线记录</translation>
    </message>
</context>
<context>
    <name>VisitRows</name>
    <message>
        <source>Vehicle %1</source>
        <translation>车辆 %1</translation>
    </message>
</context>
<context>
    <name>VisitTable</name>
    <message>
        <source>The archive has no visit %1.</source>
        <translation>档案库中没有记录 %1。</translation>
    </message>
    <message>
        <source>Visit %1 is damaged in the archive and cannot be shown. Take the last backup of the archive; the other visits are not affected.</source>
        <translation>档案库中的记录 %1 已损坏，无法显示。请使用档案库最近的备份；其他记录不受影响。</translation>
    </message>
</context>
<context>
    <name>WaitingVisits</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>WatchModel</name>
    <message>
        <source>It has not come since %1.</source>
        <translation>自 %1 起没有再收到。</translation>
    </message>
    <message>
        <source>%1, node %2, object %3</source>
        <translation>%1，节点 %2，对象 %3</translation>
    </message>
    <message>
        <source>It is asked for every %1 ms.</source>
        <translation>每 %1 ms 询问一次。</translation>
    </message>
    <message>
        <source>It is listened to.</source>
        <translation>只监听。</translation>
    </message>
    <message>
        <source>It was not heard yet.</source>
        <translation>还没有听到。</translation>
    </message>
    <message>
        <source>Smallest %1, largest %2, mean %3</source>
        <translation>最小 %1，最大 %2，平均 %3</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>监视列表</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
</context>
<context>
    <name>WatchView</name>
    <message>
        <source>The watch list is full.</source>
        <translation>监视列表已满。</translation>
    </message>
    <message>
        <source>Open a data sheet</source>
        <translation>打开数据表</translation>
    </message>
    <message>
        <source>%1 tells the values of node %2; %3 values are known now.</source>
        <translation>%1 说明了节点 %2 的数值；现在已知 %3 个数值。</translation>
    </message>
    <message>
        <source>Save values</source>
        <translation>保存数值</translation>
    </message>
    <message>
        <source>Table (*.csv)</source>
        <translation>表格 (*.csv)</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message>
        <source>Stop learning</source>
        <translation>停止学习</translation>
    </message>
    <message>
        <source>L&amp;earn values</source>
        <translation>学习数值(&amp;E)</translation>
    </message>
    <message>
        <source>Asks the devices once what they send. Nothing is changed in them.</source>
        <translation>询问设备一次它们发送什么。不会更改设备中的任何内容。</translation>
    </message>
    <message>
        <source>Is looking for devices ...</source>
        <translation>正在查找设备 ...</translation>
    </message>
    <message>
        <source>Look for &amp;devices without a heartbeat</source>
        <translation>查找没有心跳的设备(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>Watch values that are known, or ask for an object</source>
        <translation>监视已知的数值，或询问一个对象</translation>
    </message>
    <message>
        <source>As&amp;k</source>
        <translation>询问(&amp;K)</translation>
    </message>
    <message>
        <source>Asks the devices again and again for the values that they do not send</source>
        <translation>反复向设备询问它们不发送的数值</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open data sheet (EDS, DCF)...</source>
        <translation>打开数据表 (EDS、DCF)(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save values...</source>
        <translation>保存数值(&amp;S)...</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>监视列表</translation>
    </message>
    <message>
        <source>Learn what the vehicle sends, then add values.</source>
        <translation>先学习车辆发送的内容，然后添加数值。</translation>
    </message>
    <message>
        <source>Node %1, a battery</source>
        <translation>节点 %1，电池</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>节点 %1</translation>
    </message>
    <message>
        <source>No device was heard yet.</source>
        <translation>还没有听到任何设备。</translation>
    </message>
    <message>
        <source>Ask a battery</source>
        <translation>询问电池</translation>
    </message>
    <message>
        <source>Which node is to be asked for its cells, again and again?</source>
        <translation>要反复询问哪个节点的电芯？</translation>
    </message>
    <message>
        <source>Ask a &amp;battery for its cells...</source>
        <translation>询问电池的电芯(&amp;B)...</translation>
    </message>
    <message>
        <source>Data sheets (%1)</source>
        <translation>数据表 (%1)</translation>
    </message>
</context>
<context>
    <name>WorkshopSettings</name>
    <message>
        <source>The logo %1 cannot be read: %2.</source>
        <translation>无法读取徽标 %1：%2。</translation>
    </message>
    <message>
        <source>The logo %1 is no picture that can be used: PNG or JPEG, at most 8 MB and 8000 pixels.</source>
        <translation>徽标 %1 不是可用的图片：PNG 或 JPEG，最大 8 MB、8000 像素。</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>it holds a file in a folder, or of a name that none may have</source>
        <translation>其中有位于文件夹内的文件，或文件名不被允许</translation>
    </message>
    <message>
        <source>it is no zip file</source>
        <translation>它不是 zip 文件</translation>
    </message>
    <message>
        <source>it holds two files of the same name</source>
        <translation>其中有两个同名文件</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>它已损坏（%1）</translation>
    </message>
    <message>
        <source>it holds too many files</source>
        <translation>其中的文件过多</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>它已损坏</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>它已加密</translation>
    </message>
    <message>
        <source>the file %1 in it is far too large</source>
        <translation>其中的文件 %1 太大</translation>
    </message>
    <message>
        <source>the file %1 in it is damaged</source>
        <translation>其中的文件 %1 已损坏</translation>
    </message>
</context>
</TS>
