// SPDX-License-Identifier: MIT
#include "archiveaddressdialog.h"

#include <host/core/archivesetting.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int usualAddressWidth = 60; // letters

} // namespace

ArchiveAddressDialog::ArchiveAddressDialog(QWidget *parent)
    : ReadableDialog(usualAddressWidth, parent)
    , m_own(new QRadioButton(this))
    , m_other(new QRadioButton(this))
    , m_address(new QLineEdit(this))
    , m_problem(new QLabel(this))
{
    setObjectName(QStringLiteral("archiveAddressDialog"));
    setWindowTitle(tr("Where the archive is"));
    const QString own = QDir::toNativeSeparators(ArchiveAddress::standard().fileName());
    m_own->setText(tr("On this &computer"));
    m_own->setToolTip(own);
    m_own->setObjectName(QStringLiteral("archiveOwn"));
    m_other->setText(tr("&Elsewhere"));
    m_other->setObjectName(QStringLiteral("archiveOther"));
    m_address->setObjectName(QStringLiteral("archiveAddressEdit"));
    m_address->setPlaceholderText(QStringLiteral("postgresql://user:password@host/database"));
    m_address->setText(ArchiveSetting::text());
    m_problem->setObjectName(QStringLiteral("archiveAddressProblem"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    (m_address->text().isEmpty() ? m_own : m_other)->setChecked(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ArchiveAddressDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_other, &QRadioButton::toggled, this, &ArchiveAddressDialog::showChoice);
    arrange(buttons);
    showChoice();
}

void ArchiveAddressDialog::arrange(QWidget *buttons)
{
    auto *elsewhere = new QLabel(tr("Another file, or a database that several desks share:"), this);
    elsewhere->setWordWrap(true);
    elsewhere->setBuddy(m_address);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_own);
    layout->addWidget(m_other);
    layout->addWidget(elsewhere);
    layout->addWidget(m_address);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
}

void ArchiveAddressDialog::showChoice()
{
    m_address->setEnabled(m_other->isChecked());
    m_problem->clear();
    m_problem->hide();
    if (m_other->isChecked())
        m_address->setFocus();
}

void ArchiveAddressDialog::accept()
{
    const QString text = m_other->isChecked() ? m_address->text().trimmed() : QString();
    QString problem;
    if (m_other->isChecked() && !ArchiveAddress::parse(text, &problem)) {
        m_problem->setText(problem);
        m_problem->show();
        return;
    }
    ArchiveSetting::save(text);
    QDialog::accept();
}
