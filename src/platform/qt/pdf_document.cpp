/*
 * Builds the bytes of a PDF in one growing buffer, numbering each object when it is reserved and
 * noting its offset when it is written. Showing or filling glyphs adds operators to the current
 * page's content, and ending a page writes that content out as objects. For embedded faces the
 * glyphs shown are remembered with their characters, because the subset font, its widths and its
 * map back to text can be written only once the last page is done. Finishing therefore closes the
 * last page, writes the faces, then the page tree, the catalog and the table of offsets. The
 * helpers above the class read and rebuild the big-endian tables of TrueType.
 */
#include "platform/qt/pdf_document.h"

#include <QPainterPath>
#include <QSet>
#include <QtEndian>
#include <algorithm>

namespace platform::qt {
namespace {

// The character of a glyph used where the text gave none for it.
constexpr char16_t unknown = 0xffff;

// Fast enough for pages of text, and a tenth of their size.
constexpr int compression = 1;

// A read past the end gives 0, so a table the face lacks, which comes as an empty array, reads as
// zeros.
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

// Four digits at all times, since glyph codes in the page text are two bytes wide: glyph 36 gives
// 0024. Higher bits are dropped.
void appendHex4(QByteArray& out, quint32 value)
{
    static const char digits[] = "0123456789ABCDEF";
    const char hex[4] = {digits[(value >> 12) & 0xf], digits[(value >> 8) & 0xf], digits[(value >> 4) & 0xf],
                         digits[value & 0xf]};
    out.append(hex, 4);
}

// A length or a place in points, as the document writes it.
QByteArray number(double value)
{
    // The 'f' format matters: PDF numbers have no exponent form. 841.889 is written as 841.89.
    return QByteArray::number(value, 'f', 2);
}

QByteArray deflated(const QByteArray& data)
{
    return qCompress(data, compression).mid(4); // qCompress puts the length before the stream
}

// A reference to the object of that number.
QByteArray reference(int object)
{
    return QByteArray::number(object) + " 0 R";
}

// The count stands at byte 4 of maxp.
quint32 glyphCount(const QRawFont& font)
{
    return readU16(font.fontTable("maxp"), 4);
}

// A face's glyph outlines, and where each glyph's lies among them.
struct GlyphOutlines {
    // Byte 50 of head tells the form of loca: 1 for 32-bit offsets, 0 for 16-bit ones that hold
    // half the real offset.
    explicit GlyphOutlines(const QRawFont& font)
        : glyf(font.fontTable("glyf")), loca(font.fontTable("loca")),
          longOffsets(readU16(font.fontTable("head"), 50) == 1), count(glyphCount(font))
    {
    }

    // The glyph's outline, from begin to end in glyf.
    std::pair<quint32, quint32> range(quint32 glyph) const
    {
        // A glyph ends where the next one begins, so loca has one entry more than there are
        // glyphs. In the short form a stored 291 means byte 582.
        const quint32 begin = longOffsets ? readU32(loca, glyph * 4) : readU16(loca, glyph * 2) * 2u;
        const quint32 end = longOffsets ? readU32(loca, glyph * 4 + 4) : readU16(loca, glyph * 2 + 2) * 2u;
        // An end below begin is raised to it, which makes the outline empty, and an end past glyf
        // is cut to the table's size.
        return {begin, std::min<quint32>(std::max(begin, end), quint32(glyf.size()))};
    }

    QByteArray glyf;
    QByteArray loca;
    bool longOffsets;
    quint32 count;
};

// The glyphs that the used composite glyphs are made of, and theirs in turn, join the used ones.
void addComponents(const GlyphOutlines& outlines, QSet<quint32>& used)
{
    // A list of glyphs still to be looked into. A part joins it only when it is new to the used
    // set, so parts that refer to each other cannot keep the loop going.
    QList<quint32> pending(used.begin(), used.end());
    while (!pending.isEmpty()) {
        const auto [begin, end] = outlines.range(pending.takeLast());
        // A composite glyph has a negative count of contours; its components follow the header.
        if (end - begin < 10 || qint16(readU16(outlines.glyf, begin)) >= 0)
            continue;
        // The header is ten bytes: the count of contours and four bounds, two bytes each.
        qsizetype at = begin + 10;
        for (quint16 flags = 0x20; flags & 0x20;) { // while more components follow
            flags = readU16(outlines.glyf, at);
            const quint32 part = readU16(outlines.glyf, at + 2);
            // Parts numbered past the face's glyph count are passed over.
            if (part < outlines.count && !used.contains(part)) {
                used.insert(part);
                pending.append(part);
            }
            // A component is its flags and glyph number (4 bytes), two arguments (4 bytes if they
            // are words, else 2), then no scale, one scale (2), two (4) or a matrix (8). Flags
            // 0x29 thus give 4 + 4 + 2 = 10 bytes.
            at += 4 + ((flags & 0x1) ? 4 : 2) + ((flags & 0x8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0);
            // Stops a component that announces another one where the outline has already ended.
            if (at >= end)
                break;
        }
    }
}

// A face's metrics in thousandths of its size, as a PDF font gives them.
class PdfMetrics {
public:
    // Both minimums of 1 guard arithmetic: unitsPerEm_ is a divisor, and metricsCount_ - 1 is
    // unsigned and would wrap at zero.
    explicit PdfMetrics(const QRawFont& font)
        : head_(font.fontTable("head")), hhea_(font.fontTable("hhea")), hmtx_(font.fontTable("hmtx")),
          unitsPerEm_(std::max<quint16>(1, readU16(head_, 18))),
          metricsCount_(std::max<quint16>(1, readU16(hhea_, 34)))
    {
    }

    // The value at that place in the head or the hhea table.
    QByteArray head(qsizetype at) const { return thousandths(qint16(readU16(head_, at))); }
    QByteArray hhea(qsizetype at) const { return thousandths(qint16(readU16(hhea_, at))); }
    QByteArray advance(quint32 glyph) const
    {
        // A record is four bytes, the advance first. With 3 records, glyph 10 takes record 2, at
        // byte 8.
        return thousandths(qint16(readU16(hmtx_, std::min(glyph, metricsCount_ - 1) * 4)));
    }

private:
    QByteArray thousandths(qint16 fontUnits) const
    {
        // With 2048 units to the em, 1229 units become 600.
        return QByteArray::number(qRound(fontUnits * 1000.0 / unitsPerEm_));
    }

    // The tables must stay declared before the two numbers below: members are initialised in this
    // order, and those numbers are read from the tables.
    QByteArray head_;
    QByteArray hhea_;
    QByteArray hmtx_;
    double unitsPerEm_;
    quint32 metricsCount_; // glyphs with an advance of their own; the last one's goes for the rest
};

// The glyphs used, in order, from each glyph's character (0 for a glyph not used).
QList<quint32> usedGlyphs(const std::vector<char16_t>& characters)
{
    QList<quint32> glyphs;
    for (std::size_t glyph = 0; glyph < characters.size(); ++glyph) {
        if (characters[glyph])
            glyphs.append(quint32(glyph));
    }
    return glyphs;
}

// The widths of a descendant font: each glyph's advance.
QByteArray widthsOf(const QList<quint32>& glyphs, const PdfMetrics& metrics)
{
    // Each entry is a first glyph and a list of widths, here a list of one: "36 [600] ".
    QByteArray widths;
    for (const quint32 glyph : glyphs)
        widths += QByteArray::number(glyph) + " [" + metrics.advance(glyph) + "] ";
    return widths;
}

// The map back from the glyphs to the characters they print, by which the text reads back;
// glyphs of no known character are left out of it.
QByteArray toUnicodeMap(const QList<quint32>& glyphs, const std::vector<char16_t>& characters)
{
    // Collected first because each list of pairs is headed by its length: 250 readable glyphs make
    // lists of 100, 100 and 50.
    QList<quint32> readable;
    for (const quint32 glyph : glyphs) {
        if (characters[glyph] != unknown)
            readable.append(glyph);
    }
    QByteArray pairs;
    for (qsizetype i = 0; i < readable.size(); ++i) {
        if (i % 100 == 0) // a list holds a hundred pairs at the most
            pairs += QByteArray::number(std::min<qsizetype>(100, readable.size() - i)) + " beginbfchar\n";
        pairs += '<';
        appendHex4(pairs, readable[i]);
        pairs += "> <";
        appendHex4(pairs, characters[readable[i]]);
        pairs += ">\n";
        // Closes a list after its hundredth pair or after the last pair of all, whichever comes
        // first.
        if (i % 100 == 99 || i + 1 == readable.size())
            pairs += "endbfchar\n";
    }
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\n"
           "endcodespacerange\n"
        + pairs + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

struct FontTable {
    const char* tag;
    QByteArray data;
};

// A TrueType font program of the tables.
QByteArray fontProgram(const std::vector<FontTable>& tables)
{
    QByteArray program;
    const quint32 count = quint32(tables.size());
    // The directory's search fields come from the largest power of two within the count. Nine
    // tables give power 8 and log 3, so 128, 3 and 16 are written.
    quint32 power = 1, log = 0;
    while (power * 2 <= count)
        power *= 2, ++log;
    appendU32(program, 0x00010000);
    appendU16(program, count);
    appendU16(program, power * 16);
    appendU16(program, log);
    appendU16(program, count * 16 - power * 16);
    // The first table follows the 12-byte header and a 16-byte entry per table: 156 for nine
    // tables.
    quint32 offset = 12 + 16 * count;
    for (const FontTable& table : tables) {
        // A table's checksum is the sum of its big-endian 32-bit words, wrapping on overflow, with
        // the last word filled up with zeros.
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
        // The entry gives the true length, but the next offset is rounded up to four: a table of
        // 10 bytes takes 12. The padding in the loop below must match this.
        offset += quint32((table.data.size() + 3) / 4 * 4);
    }
    for (const FontTable& table : tables) {
        program += table.data;
        while (program.size() % 4)
            program += '\0';
    }
    return program;
}

// The face's program with only the glyphs used (and the parts of composite ones), each at its
// own number, so that glyph numbers need no mapping.
QByteArray subsetProgram(const QRawFont& font, QSet<quint32> used)
{
    const GlyphOutlines outlines(font);
    // Glyph 0 is the one shown for a missing glyph, and a font program is expected to have it.
    used.insert(0);
    addComponents(outlines, used);
    QByteArray glyf;
    QByteArray loca; // in long offsets
    // Unused glyphs still get an entry. It equals the next one, so their outline is empty while
    // the glyphs after them keep their numbers.
    for (quint32 glyph = 0; glyph < outlines.count; ++glyph) {
        appendU32(loca, quint32(glyf.size()));
        if (used.contains(glyph)) {
            const auto [begin, end] = outlines.range(glyph);
            glyf += outlines.glyf.mid(begin, end - begin);
            while (glyf.size() % 4)
                glyf += '\0';
        }
    }
    // The closing entry, which gives the last glyph its end.
    appendU32(loca, quint32(glyf.size()));
    QByteArray head = font.fontTable("head");
    // Needed even where the face had short offsets, because the loca built above is long.
    if (head.size() >= 52) { // the offsets' format: long
        head[50] = 0;
        head[51] = 1;
    }
    std::vector<FontTable> tables;
    // The tags are in ascending order, as the table directory requires; a new one must go in its
    // place.
    for (const char* tag : {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"}) {
        // The views compare the tags' text; comparing the bare pointers would compare addresses.
        const QByteArray data = tag == QByteArrayView("glyf") ? glyf
            : tag == QByteArrayView("loca")                   ? loca
            : tag == QByteArrayView("head")                   ? head
                                                              : font.fontTable(tag);
        if (!data.isEmpty())
            tables.push_back({tag, data});
    }
    return fontProgram(tables);
}

} // namespace

// An embedded face: its tables, and what the document has used of it.
struct PdfDocument::Face {
    QRawFont font;
    // Reserved when the face is first met and written by finish().
    int object;
    QByteArray name;
    // By glyph, the character it prints: 0 for a glyph not used, `unknown` where none is known.
    std::vector<char16_t> characters;
};

PdfDocument::PdfDocument(QSizeF pagePoints) : page_(pagePoints)
{
    // The four bytes above 127 in the second line tell programs that the file is binary.
    out_ = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    // Reserved first because each page names its parent, while the page tree can be written only
    // when all pages are known.
    pagesObject_ = reserveObject();
}

PdfDocument::~PdfDocument() = default;

// Numbers start at 1, as 0 belongs to the offset table's free entry. The offset stays 0 until
// startObject() sets it, so a reserved number must be started before finish() writes the table.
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

// The length is that of the packed data. The dictionary argument holds further entries and may be
// empty.
void PdfDocument::writeStream(int number, const QByteArray& dictionary, const QByteArray& data)
{
    const QByteArray packed = deflated(data);
    startObject(number);
    out_ += "<< " + dictionary + " /Filter /FlateDecode /Length " + QByteArray::number(packed.size())
        + " >>\nstream\n" + packed + "\nendstream\nendobj\n";
}

// The result is an index into faces_ and also the number in the font's name on the page (/F0,
// /F1). Faces are never removed, so it stays valid. Rejected fonts are remembered too, which
// spares fetching their tables for each row.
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
    // A space would end a PDF name.
    name.replace(' ', "");
    if (font.weight() >= QFont::Bold)
        name += "-Bold";
    // Six capitals and a plus sign before the name mark a subset font.
    faces_.push_back(std::make_unique<Face>(
        Face{font, reserveObject(), "QUILLT+" + name, std::vector<char16_t>(glyphCount(font), 0)}));
    return int(faces_.size() - 1);
}

// The face must be a number that embeddedFace() gave, not -1.
void PdfDocument::showGlyphs(int face, double points, QPointF origin, const QList<quint32>& glyphs,
                             QStringView characters)
{
    Face& f = *faces_[std::size_t(face)];
    // PDF counts y from the bottom of the page: on a page 842 points high, a baseline at 100 is
    // written as 742.00.
    content_ += "BT /F" + QByteArray::number(face) + ' ' + number(points) + " Tf " + number(origin.x()) + ' '
        + number(page_.height() - origin.y()) + " Td <";
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        appendHex4(content_, glyphs[i]);
        // The first known character of a glyph stays; a later one replaces only `unknown`. A glyph
        // beyond the end of the characters is recorded as `unknown`, which still brings it into
        // the subset.
        if (glyphs[i] < f.characters.size() && (!f.characters[glyphs[i]] || f.characters[glyphs[i]] == unknown))
            f.characters[glyphs[i]] = i < characters.size() ? characters[i].unicode() : unknown;
    }
    content_ += "> Tj ET\n";
}

// The paths come at the raw font's own pixel size and are taken as points, without scaling.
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
                // A cubic curve is three elements of the path, two control points and the end
                // point, so the next two are used here and skipped.
                content_ += point(element) + ' ' + point(path.elementAt(e + 1)) + ' '
                    + point(path.elementAt(e + 2)) + " c\n";
                e += 2;
            }
        }
        // One fill per glyph, which also closes open contours. A glyph without an outline, such as
        // a space, writes nothing.
        if (path.elementCount() > 0)
            content_ += "f\n";
    }
}

// The page carries no resources of its own: it inherits the fonts from the page tree, as they are
// not all known yet.
void PdfDocument::endPage()
{
    const int contents = reserveObject();
    writeStream(contents, {}, content_);
    content_.clear();
    const int pageObject = reserveObject();
    startObject(pageObject);
    out_ += "<< /Type /Page /Parent " + reference(pagesObject_) + " /MediaBox [0 0 " + number(page_.width()) + ' '
        + number(page_.height()) + "] /Contents " + reference(contents) + " >>\nendobj\n";
    pages_.push_back(pageObject);
}

void PdfDocument::writeFace(const Face& face)
{
    const QRawFont& font = face.font;
    const PdfMetrics metrics(font);
    const QList<quint32> glyphs = usedGlyphs(face.characters);
    const QByteArray program = subsetProgram(font, QSet<quint32>(glyphs.begin(), glyphs.end()));
    const QByteArray post = font.fontTable("post");
    // Byte 12 of post is nonzero for a face of fixed pitch.
    const bool fixedPitch = !post.isEmpty() && readU32(post, 12) != 0;

    // Reserved together because the objects refer to one another before they are written.
    const int descendant = reserveObject();
    const int descriptor = reserveObject();
    const int file = reserveObject();
    const int cmap = reserveObject();
    startObject(face.object);
    // Identity-H takes each two-byte code as it is, and the identity map below takes that as the
    // glyph number. This holds only because the subset keeps the glyphs at their own numbers.
    out_ += "<< /Type /Font /Subtype /Type0 /BaseFont /" + face.name + " /Encoding /Identity-H /DescendantFonts ["
        + reference(descendant) + "] /ToUnicode " + reference(cmap) + " >>\nendobj\n";
    startObject(descendant);
    out_ += "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + face.name
        + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor "
        + reference(descriptor) + " /CIDToGIDMap /Identity /W [" + widthsOf(glyphs, metrics) + "] >>\nendobj\n";
    startObject(descriptor);
    // Flags: not symbolic (32), and fixed-pitch (1) where the face says it is.
    out_ += "<< /Type /FontDescriptor /FontName /" + face.name + " /Flags " + QByteArray(fixedPitch ? "33" : "32")
        + " /FontBBox [" + metrics.head(36) + ' ' + metrics.head(38) + ' ' + metrics.head(40) + ' '
        + metrics.head(42) + "] /ItalicAngle 0 /Ascent " + metrics.hhea(4) + " /Descent " + metrics.hhea(6)
        + " /CapHeight " + metrics.hhea(4) + " /StemV 80 /FontFile2 " + reference(file) + " >>\nendobj\n";
    // Length1 is the size of the font program before packing.
    writeStream(file, "/Length1 " + QByteArray::number(program.size()), program);
    writeStream(cmap, {}, toUnicodeMap(glyphs, face.characters));
}

QByteArray PdfDocument::finish()
{
    // Ends the last page itself, so a caller that has just called endPage() gets an empty page
    // more.
    endPage();
    for (const auto& face : faces_)
        writeFace(*face);
    QByteArray fonts;
    for (std::size_t i = 0; i < faces_.size(); ++i)
        fonts += "/F" + QByteArray::number(qulonglong(i)) + ' ' + reference(faces_[i]->object) + ' ';
    startObject(pagesObject_);
    out_ += "<< /Type /Pages /Count " + QByteArray::number(qulonglong(pages_.size())) + " /Kids [";
    for (const int page : pages_)
        out_ += reference(page) + ' ';
    out_ += "] /Resources << /Font << " + fonts + ">> >> >>\nendobj\n";
    const int catalog = reserveObject();
    startObject(catalog);
    out_ += "<< /Type /Catalog /Pages " + reference(pagesObject_) + " >>\nendobj\n";
    const int info = reserveObject();
    startObject(info);
    out_ += "<< /Title (quillet.txt) /Creator (Quillet) >>\nendobj\n";
    // Taken before the table is added, since startxref must give the place where it begins.
    const qint64 xref = out_.size();
    out_ += "xref\n0 " + QByteArray::number(qulonglong(offsets_.size() + 1)) + "\n0000000000 65535 f \n";
    // An entry must be exactly 20 bytes, which the space before the line feed completes. The
    // file's header is 15 bytes, so the first object written gets 0000000015.
    for (const qint64 offset : offsets_)
        out_ += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out_ += "trailer\n<< /Size " + QByteArray::number(qulonglong(offsets_.size() + 1)) + " /Root " + reference(catalog)
        + " /Info " + reference(info) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    // A member is not moved by a plain return; the move spares a copy of the document.
    return std::move(out_);
}

} // namespace platform::qt
