// vantor-cardgen: draws the game's pictures (the faces, the add card and the icon) and writes
// them into an assets folder, with the resource list of those the program reads at run time.
// The same program writes the same bytes on every run: nothing in it is random or dated.

#include "add_card.h"
#include "card_face.h"
#include "cards.h"
#include "contact_sheet.h"
#include "ico_file.h"
#include "icon_art.h"
#include "jpeg_file.h"
#include "picture_names.h"

#include <QCommandLineParser>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

namespace pictures = vantor::pictures;
namespace cardgen = vantor::cardgen;

// High enough that no ringing shows round the corner values.
constexpr int kJpegQuality = 97;

// Writes files under one root folder, making subfolders as needed. A failure is printed to stderr
// and remembered rather than stopping the run, so the remaining files are still attempted and main
// can report it through the exit code.
class Output {
public:
    explicit Output(const QString& folder) : m_root(folder) {}

    void write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_root.filePath(name);
        QFile file(path);
        // If the folder cannot be made, the file is not opened; a short write also counts as a
        // failure.
        if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "vantor-cardgen: cannot write %s\n", qPrintable(path));
            m_failed = true;
        }
    }

    // Encodes into memory first, so a PNG goes through the same write and the same error handling
    // as any other file.
    void writePng(const QString& name, const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        write(name, bytes);
    }

    bool failed() const { return m_failed; }

private:
    QDir m_root;
    bool m_failed = false;
};

// Sorting makes the list's order independent of resourceFiles, so repeated runs write the same
// bytes. The list is taken by value so the caller's copy stays unsorted.
QByteArray resourceList(QStringList files)
{
    files.sort();
    QByteArray text = "<!-- Written by vantor-cardgen: change the drawing and run it again rather than edit. -->\n"
                      "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString& file : files)
        text += "    <file>" + file.toUtf8() + "</file>\n";
    return text + "  </qresource>\n</RCC>\n";
}

void writeAssets(Output& out)
{
    // Every scale gets all the faces and the add card.
    for (const int scale : pictures::kScales) {
        for (int card = 0; card < vantor::kCards; ++card)
            out.write(pictures::faceFile(card, scale), cardgen::encodeJpeg(cardgen::drawFace(card, scale), kJpegQuality));
        out.write(pictures::addCardFile(scale), cardgen::encodeJpeg(cardgen::drawAddCard(scale), kJpegQuality));
    }

    std::vector<QImage> icoImages;
    for (const int size : pictures::kIcoSizes)
        icoImages.push_back(cardgen::drawPaletteIcon(size));
    // When the encode is refused, a message is printed and no .ico file is written.
    if (const auto ico = cardgen::encodeIco(icoImages, cardgen::kIconPalette))
        out.write(pictures::icoFile(), *ico);
    else
        std::fprintf(stderr, "vantor-cardgen: the icon has a colour outside its palette\n");

    for (const int size : pictures::kIconThemeSizes)
        out.writePng(pictures::iconThemeFile(size), cardgen::drawIcon(size));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantor-cardgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the card faces, the add card and the icon."));
    parser.addHelpOption();
    const QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
        QStringLiteral("Also write the deck as contact-sheet.png and contact-sheet@2x.png into <folder>."),
        QStringLiteral("folder"));
    parser.addOption(sheetOption);
    parser.addPositionalArgument(QStringLiteral("assets"), QStringLiteral("The folder to write the pictures into."));
    parser.process(app);
    // showHelp prints the usage and ends the program with code 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    Output assets(parser.positionalArguments().constFirst());
    writeAssets(assets);
    // The resource list is written only when every asset write so far succeeded.
    if (!assets.failed())
        assets.write(pictures::resourceListFile(), resourceList(pictures::resourceFiles()));

    // Read after the resource list is written, so a failure of that write counts too.
    bool failed = assets.failed();
    if (parser.isSet(sheetOption)) {
        // The contact sheets go through their own Output, so a failure there affects the exit code
        // but not the resource list.
        Output sheets(parser.value(sheetOption));
        sheets.writePng(QStringLiteral("contact-sheet.png"), cardgen::drawContactSheet(1));
        sheets.writePng(QStringLiteral("contact-sheet@2x.png"), cardgen::drawContactSheet(2));
        failed = failed || sheets.failed();
    }
    return failed ? 1 : 0;
}
