#include "controls/ErrorMessage.h"

#include "controls/WindowButtons.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace lumo {

QString fileAndReason(const QString &path, const QString &reason)
{
    QString name = QFileInfo(path).fileName();
    if (name.isEmpty())
        name = path;
    return name + QStringLiteral(": ") + reason;
}

namespace {

void showMessageBox(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                    const ErrorMessage &message)
{
    QMessageBox box(icon, title, message.text, QMessageBox::Ok, parent);
    box.setInformativeText(message.informative);
    keepCloseButtonOnly(&box);
    // A box sized to a short text would cut its title: it is at least as wide as the title, the window
    // icon and the close button need.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const QFontMetrics metrics(box.font());
        const int width = metrics.horizontalAdvance(title) + 6 * metrics.height();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    box.exec();
}

} // namespace

void showErrorBox(QWidget *parent, const QString &title, const ErrorMessage &message)
{
    showMessageBox(QMessageBox::Critical, parent, title, message);
}

void showWarningBox(QWidget *parent, const QString &title, const ErrorMessage &message)
{
    showMessageBox(QMessageBox::Warning, parent, title, message);
}

} // namespace lumo
