// Feeds arbitrary bytes to the theme archive reader as a ZIP archive and asks for the pictures of a few
// entries, as the program asks for its icons. A picture that loads is never larger than an icon may be.
#include "platform/ThemeArchiveReader.h"

#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    // The application gets only the program name: the fuzzer's own options are not Qt's to read. The image
    // decoder's complaints about damaged pictures are expected here and would only slow the run down.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > std::size_t(lumo::ThemeArchiveReader::maxArchiveSize))
        return 0;
    const lumo::ThemeArchiveReader archive = lumo::ThemeArchiveReader::fromBytes(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (archive.isOpen() != archive.error().isEmpty() && size > 0)
        std::abort(); // an archive that does not open says why
    for (const char *name : {"16_open.png", "32_save.png", "a.png", "b.png"}) {
        const lumo::ThemeArchiveReader::Picture picture = archive.picture(QLatin1String(name));
        using Status = lumo::ThemeArchiveReader::Status;
        if (picture.status == Status::Failed && picture.error.isEmpty())
            std::abort();
        if (picture.status == Status::Loaded &&
            (picture.image.isNull() || picture.image.width() > lumo::ThemeArchiveReader::maxImageSide ||
             picture.image.height() > lumo::ThemeArchiveReader::maxImageSide))
            std::abort();
    }
    return 0;
}
