/*
 * Shows the text literally, without rich-text detection, and blocks until the box closes.
 */
#include "message_box.h"

#include <QMessageBox>

void zeige_meldung(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("dornavel_ab"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
