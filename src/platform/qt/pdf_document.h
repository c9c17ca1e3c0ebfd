#pragma once
// A PDF document written straight from glyph numbers: rows of text in embedded TrueType faces,
// each row one string of glyphs at the face's own advances, and, for any other face, the glyphs'
// outlines. Coordinates are points from the top left of the page, y at the baseline.

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QSizeF>
#include <memory>
#include <vector>

namespace platform::qt {

class PdfDocument {
public:
    explicit PdfDocument(QSizeF pagePoints);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // The number of an embedded face for the raw font, or -1 where its outlines cannot be
    // embedded (it has no TrueType glyph table).
    int embeddedFace(const QRawFont& font);
    // A row of glyphs of an embedded face at its own advances; the characters they print, one
    // for each glyph, make the text readable back.
    void showGlyphs(int face, double points, QPointF origin, const QList<quint32>& glyphs, QStringView characters);
    // Glyphs of any face, at their own positions, as filled outlines.
    void fillGlyphs(const QRawFont& font, QPointF origin, const QList<quint32>& glyphs,
                    const QList<QPointF>& positions);
    // Ends the page being written: what follows goes on a new one.
    void endPage();
    // The whole document; the object cannot be used afterwards.
    QByteArray finish();

private:
    struct Face;
    int reserveObject();
    void startObject(int number);
    void writeStream(int number, const QByteArray& dictionary, const QByteArray& data);
    void writeFace(const Face& face);

    QSizeF page_;
    QByteArray out_;
    std::vector<qint64> offsets_; // of each object, by number - 1
    std::vector<int> pages_;      // page objects
    int pagesObject_;
    QByteArray content_;          // of the page being written
    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<QRawFont> plainFonts_; // raw fonts found unembeddable
};

} // namespace platform::qt
