#include "platform/qt/pdf_document.h"

#include <QPainterPath>
#include <QSet>
#include <QtEndian>
#include <algorithm>

namespace platform::qt {
namespace {

constexpr char16_t unknown = 0xffff;

// Fast enough for pages of text, and a tenth of their size.
constexpr int compression = 1;

quint16 readU16(const QByteArray& table, qsizetype at)
{
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

quint32 readU32(const QByteArray& table, qsizetype at)
{
    return at + 4 <= table.size() ? qFromBigEndian<quint32>(table.constData() + at) : 0;
}

void appendU16(QByteArray& out, quint32 value)
{
    out.append(char((value >> 8) & 0xff)).append(char(value & 0xff));
}

void appendU32(QByteArray& out, quint32 value)
{
    appendU16(out, value >> 16);
    appendU16(out, value & 0xffff);
}

void appendHex4(QByteArray& out, quint32 value)
{
    static const char digits[] = "0123456789ABCDEF";
    const char hex[4] = {digits[(value >> 12) & 0xf], digits[(value >> 8) & 0xf], digits[(value >> 4) & 0xf],
                         digits[value & 0xf]};
    out.append(hex, 4);
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 2);
}

QByteArray deflated(const QByteArray& data)
{
    return qCompress(data, compression).mid(4); // qCompress puts the length before the stream
}

} // namespace

// An embedded face: its tables, and what the document has used of it.
struct PdfDocument::Face {
    QRawFont font;
    int object;
    QByteArray name;
    // By glyph, the character it prints: 0 for a glyph not used, `unknown` where none is known.
    std::vector<char16_t> characters;
};

PdfDocument::PdfDocument(QSizeF pagePoints) : page_(pagePoints)
{
    out_ = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    pagesObject_ = reserveObject();
}

PdfDocument::~PdfDocument() = default;

int PdfDocument::reserveObject()
{
    offsets_.push_back(0);
    return int(offsets_.size());
}

void PdfDocument::startObject(int number)
{
    offsets_[std::size_t(number - 1)] = out_.size();
    out_ += QByteArray::number(number) + " 0 obj\n";
}

void PdfDocument::writeStream(int number, const QByteArray& dictionary, const QByteArray& data)
{
    const QByteArray packed = deflated(data);
    startObject(number);
    out_ += "<< " + dictionary + " /Filter /FlateDecode /Length " + QByteArray::number(packed.size())
        + " >>\nstream\n" + packed + "\nendstream\nendobj\n";
}

int PdfDocument::embeddedFace(const QRawFont& font)
{
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i]->font == font)
            return int(i);
    }
    for (const QRawFont& plain : plainFonts_) {
        if (plain == font)
            return -1;
    }
    if (font.fontTable("glyf").isEmpty() || font.fontTable("loca").isEmpty()) {
        plainFonts_.push_back(font);
        return -1;
    }
    QByteArray name = font.familyName().toLatin1();
    name.replace(' ', "");
    if (font.weight() >= QFont::Bold)
        name += "-Bold";
    const std::size_t glyphCount = readU16(font.fontTable("maxp"), 4);
    faces_.push_back(std::make_unique<Face>(
        Face{font, reserveObject(), "QUILLT+" + name, std::vector<char16_t>(glyphCount, 0)}));
    return int(faces_.size() - 1);
}

void PdfDocument::showGlyphs(int face, double points, QPointF origin, const QList<quint32>& glyphs,
                             QStringView characters)
{
    Face& f = *faces_[std::size_t(face)];
    content_ += "BT /F" + QByteArray::number(face) + ' ' + number(points) + " Tf " + number(origin.x()) + ' '
        + number(page_.height() - origin.y()) + " Td <";
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        appendHex4(content_, glyphs[i]);
        if (glyphs[i] < f.characters.size() && (!f.characters[glyphs[i]] || f.characters[glyphs[i]] == unknown))
            f.characters[glyphs[i]] = i < characters.size() ? characters[i].unicode() : unknown;
    }
    content_ += "> Tj ET\n";
}

void PdfDocument::fillGlyphs(const QRawFont& font, QPointF origin, const QList<quint32>& glyphs,
                             const QList<QPointF>& positions)
{
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const QPainterPath path = font.pathForGlyph(glyphs[i]);
        const QPointF at = origin + positions[i];
        const auto point = [&](const QPointF& p) {
            return number(at.x() + p.x()) + ' ' + number(page_.height() - at.y() - p.y());
        };
        for (int e = 0; e < path.elementCount(); ++e) {
            const QPainterPath::Element element = path.elementAt(e);
            if (element.isMoveTo()) {
                content_ += point(element) + " m\n";
            } else if (element.isLineTo()) {
                content_ += point(element) + " l\n";
            } else if (element.isCurveTo() && e + 2 < path.elementCount()) {
                content_ += point(element) + ' ' + point(path.elementAt(e + 1)) + ' '
                    + point(path.elementAt(e + 2)) + " c\n";
                e += 2;
            }
        }
        if (path.elementCount() > 0)
            content_ += "f\n";
    }
}

void PdfDocument::endPage()
{
    const int contents = reserveObject();
    writeStream(contents, {}, content_);
    content_.clear();
    const int pageObject = reserveObject();
    startObject(pageObject);
    out_ += "<< /Type /Page /Parent " + QByteArray::number(pagesObject_) + " 0 R /MediaBox [0 0 "
        + number(page_.width()) + ' ' + number(page_.height()) + "] /Contents " + QByteArray::number(contents)
        + " 0 R >>\nendobj\n";
    pages_.push_back(pageObject);
}

void PdfDocument::newPage()
{
    endPage();
}

// The face's program keeps only the glyphs used (and the parts of composite ones), each at its
// own number, so that glyph numbers need no mapping.
static QByteArray subsetProgram(const QRawFont& font, QSet<quint32> used)
{
    const QByteArray head = font.fontTable("head");
    const QByteArray loca = font.fontTable("loca");
    const QByteArray glyf = font.fontTable("glyf");
    const bool longOffsets = readU16(head, 50) == 1;
    const quint32 glyphCount = readU16(font.fontTable("maxp"), 4);
    const auto glyphRange = [&](quint32 glyph) {
        const quint32 begin = longOffsets ? readU32(loca, glyph * 4) : readU16(loca, glyph * 2) * 2u;
        const quint32 end = longOffsets ? readU32(loca, glyph * 4 + 4) : readU16(loca, glyph * 2 + 2) * 2u;
        return std::pair<quint32, quint32>(begin, std::min<quint32>(std::max(begin, end), quint32(glyf.size())));
    };
    used.insert(0);
    QList<quint32> pending(used.begin(), used.end());
    while (!pending.isEmpty()) {
        const quint32 glyph = pending.takeLast();
        const auto [begin, end] = glyphRange(glyph);
        if (end - begin < 10 || qint16(readU16(glyf, begin)) >= 0)
            continue;
        qsizetype at = begin + 10;
        for (quint16 flags = 0x20; flags & 0x20;) {
            flags = readU16(glyf, at);
            const quint32 part = readU16(glyf, at + 2);
            if (part < glyphCount && !used.contains(part)) {
                used.insert(part);
                pending.append(part);
            }
            at += 4 + ((flags & 0x1) ? 4 : 2) + ((flags & 0x8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0);
            if (at >= end)
                break;
        }
    }
    QByteArray newGlyf;
    QByteArray newLoca;
    for (quint32 glyph = 0; glyph < glyphCount; ++glyph) {
        appendU32(newLoca, quint32(newGlyf.size()));
        if (used.contains(glyph)) {
            const auto [begin, end] = glyphRange(glyph);
            newGlyf += glyf.mid(begin, end - begin);
            while (newGlyf.size() % 4)
                newGlyf += '\0';
        }
    }
    appendU32(newLoca, quint32(newGlyf.size()));
    QByteArray newHead = head;
    if (newHead.size() >= 52) {
        newHead[50] = 0;
        newHead[51] = 1;
    }

    struct Table {
        const char* tag;
        QByteArray data;
    };
    std::vector<Table> tables;
    for (const char* tag : {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"}) {
        const QByteArray data = tag == QByteArrayView("glyf") ? newGlyf
            : tag == QByteArrayView("loca")                   ? newLoca
            : tag == QByteArrayView("head")                   ? newHead
                                                              : font.fontTable(tag);
        if (!data.isEmpty())
            tables.push_back({tag, data});
    }
    QByteArray program;
    const quint32 count = quint32(tables.size());
    quint32 power = 1, log = 0;
    while (power * 2 <= count)
        power *= 2, ++log;
    appendU32(program, 0x00010000);
    appendU16(program, count);
    appendU16(program, power * 16);
    appendU16(program, log);
    appendU16(program, count * 16 - power * 16);
    quint32 offset = 12 + 16 * count;
    for (const Table& table : tables) {
        quint32 sum = 0;
        for (qsizetype i = 0; i < table.data.size(); i += 4) {
            QByteArray word = table.data.mid(i, 4);
            word.resize(4, '\0');
            sum += readU32(word, 0);
        }
        program.append(table.tag, 4);
        appendU32(program, sum);
        appendU32(program, offset);
        appendU32(program, quint32(table.data.size()));
        offset += quint32((table.data.size() + 3) / 4 * 4);
    }
    for (const Table& table : tables) {
        program += table.data;
        while (program.size() % 4)
            program += '\0';
    }
    return program;
}

void PdfDocument::writeFace(const Face& face)
{
    const QRawFont& font = face.font;
    const QByteArray head = font.fontTable("head");
    const QByteArray hhea = font.fontTable("hhea");
    const QByteArray hmtx = font.fontTable("hmtx");
    const double unitsPerEm = std::max<quint16>(1, readU16(head, 18));
    const auto thousandths = [&](qint16 value) { return QByteArray::number(qRound(value * 1000.0 / unitsPerEm)); };
    const quint32 metricsCount = std::max<quint16>(1, readU16(hhea, 34));
    const auto advance = [&](quint32 glyph) { return qint16(readU16(hmtx, std::min(glyph, metricsCount - 1) * 4)); };

    QList<quint32> glyphs;
    for (std::size_t glyph = 0; glyph < face.characters.size(); ++glyph) {
        if (face.characters[glyph])
            glyphs.append(quint32(glyph));
    }
    QByteArray widths;
    QByteArray toUnicode;
    QList<quint32> readable;
    for (const quint32 glyph : glyphs) {
        widths += QByteArray::number(glyph) + " [" + thousandths(advance(glyph)) + "] ";
        if (face.characters[glyph] != unknown)
            readable.append(glyph);
    }
    for (qsizetype i = 0; i < readable.size(); ++i) {
        if (i % 100 == 0)
            toUnicode += QByteArray::number(std::min<qsizetype>(100, readable.size() - i)) + " beginbfchar\n";
        toUnicode += '<';
        appendHex4(toUnicode, readable[i]);
        toUnicode += "> <";
        appendHex4(toUnicode, face.characters[readable[i]]);
        toUnicode += ">\n";
        if (i % 100 == 99 || i + 1 == readable.size())
            toUnicode += "endbfchar\n";
    }
    const QByteArray program = subsetProgram(font, QSet<quint32>(glyphs.begin(), glyphs.end()));

    const int descendant = reserveObject();
    const int descriptor = reserveObject();
    const int file = reserveObject();
    const int cmap = reserveObject();
    startObject(face.object);
    out_ += "<< /Type /Font /Subtype /Type0 /BaseFont /" + face.name + " /Encoding /Identity-H /DescendantFonts ["
        + QByteArray::number(descendant) + " 0 R] /ToUnicode " + QByteArray::number(cmap) + " 0 R >>\nendobj\n";
    startObject(descendant);
    out_ += "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + face.name
        + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor "
        + QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /W [" + widths + "] >>\nendobj\n";
    startObject(descriptor);
    out_ += "<< /Type /FontDescriptor /FontName /" + face.name + " /Flags "
        + QByteArray(font.fontTable("post").isEmpty() || readU32(font.fontTable("post"), 12) == 0 ? "32" : "33")
        + " /FontBBox [" + thousandths(qint16(readU16(head, 36))) + ' ' + thousandths(qint16(readU16(head, 38))) + ' '
        + thousandths(qint16(readU16(head, 40))) + ' ' + thousandths(qint16(readU16(head, 42)))
        + "] /ItalicAngle 0 /Ascent " + thousandths(qint16(readU16(hhea, 4))) + " /Descent "
        + thousandths(qint16(readU16(hhea, 6))) + " /CapHeight " + thousandths(qint16(readU16(hhea, 4)))
        + " /StemV 80 /FontFile2 " + QByteArray::number(file) + " 0 R >>\nendobj\n";
    writeStream(file, "/Length1 " + QByteArray::number(program.size()), program);
    writeStream(cmap, {},
                "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\n"
                "endcodespacerange\n"
                    + toUnicode + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
}

QByteArray PdfDocument::finish()
{
    endPage();
    for (const auto& face : faces_)
        writeFace(*face);
    QByteArray fonts;
    for (std::size_t i = 0; i < faces_.size(); ++i)
        fonts += "/F" + QByteArray::number(qulonglong(i)) + ' ' + QByteArray::number(faces_[i]->object) + " 0 R ";
    startObject(pagesObject_);
    out_ += "<< /Type /Pages /Count " + QByteArray::number(qulonglong(pages_.size())) + " /Kids [";
    for (const int page : pages_)
        out_ += QByteArray::number(page) + " 0 R ";
    out_ += "] /Resources << /Font << " + fonts + ">> >> >>\nendobj\n";
    const int catalog = reserveObject();
    startObject(catalog);
    out_ += "<< /Type /Catalog /Pages " + QByteArray::number(pagesObject_) + " 0 R >>\nendobj\n";
    const int info = reserveObject();
    startObject(info);
    out_ += "<< /Title (quillet.txt) /Creator (Quillet) >>\nendobj\n";
    const qint64 xref = out_.size();
    out_ += "xref\n0 " + QByteArray::number(qulonglong(offsets_.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qint64 offset : offsets_)
        out_ += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out_ += "trailer\n<< /Size " + QByteArray::number(qulonglong(offsets_.size() + 1)) + " /Root "
        + QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return std::move(out_);
}

} // namespace platform::qt
