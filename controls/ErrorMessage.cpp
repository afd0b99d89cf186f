#include "controls/ErrorMessage.h"

#include "controls/WindowButtons.h"

#include <QFileInfo>
#include <QMessageBox>

namespace lumo {

QString fileAndReason(const QString &path, const QString &reason)
{
    QString name = QFileInfo(path).fileName();
    if (name.isEmpty())
        name = path;
    return name + QStringLiteral(": ") + reason;
}

void showErrorBox(QWidget *parent, const QString &title, const ErrorMessage &message)
{
    QMessageBox box(QMessageBox::Critical, title, message.text, QMessageBox::Ok, parent);
    box.setInformativeText(message.informative);
    keepCloseButtonOnly(&box);
    box.exec();
}

} // namespace lumo
