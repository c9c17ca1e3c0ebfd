#include "platform/qt/qt_printer.h"

#include "platform/qt/pdf_destination.h"
#include "platform/qt/pdf_document.h"
#include "platform/qt/std_text.h"
#include "print/rows_on_sheets.h"

#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

namespace platform::qt {
namespace {

constexpr int tabColumns = 8;
// Room kept on each side where the destination reports no margin of its own there.
constexpr double fewMillimetres = 5;

double fromMillimetres(double millimetres)
{
    return millimetres * 72 / 25.4;
}

// Lays out text in points, for rows that need a text layout.
QPaintDevice* pointDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(2835); // 72 dots per inch
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

// Characters that stand for no text of their own on paper: they never begin a row.
bool isUnprinted(char16_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph || QChar::isNonCharacter(c);
}

// The visible symbol of an unprinted character: a control character's picture, else 0.
char16_t symbolFor(char16_t c)
{
    if (c < 0x20)
        return char16_t(0x2400 + c); // the control pictures
    return c == 0x7f ? char16_t(0x2421) : char16_t(0);
}

// Characters that a fixed-pitch face prints one to a column, with no shaping.
bool takesOneColumn(char16_t c)
{
    if (c < 0x80)
        return true;
    if (QChar::isSurrogate(c) || QChar::isMark(c))
        return false;
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Common || script == QChar::Script_Latin
        || script == QChar::Script_Greek || script == QChar::Script_Cyrillic;
}

} // namespace

struct QtPrinter::Face {
    QFont font;
    QRawFont raw;
    bool fixedPitch;
    double advance;  // of one column
    double ascent;
    double spacing;  // the face's own line spacing
    double size;     // its size, the least spacing of its lines
};

// One row on paper. A row of one face in its columns is a string of that face's glyphs; any other
// (fallback faces, scripts that need shaping) the glyph runs of a line of a text layout.
struct QtPrinter::PaperRow {
    const Face* face;
    double x;       // from the left of the printable area
    double ascent;
    double spacing;
    QList<quint32> glyphs;
    QString characters;
    std::vector<QGlyphRun> runs; // positions from the row's origin on its baseline
};

namespace {

// The line as it goes on paper: tabs turned into the spaces up to their stops, unprinted
// characters into their symbols where the face has them, or left out.
QString cellsOf(std::u16string_view text, int marginColumns, const QRawFont& raw)
{
    QString cells;
    cells.reserve(qsizetype(text.size()));
    for (const char16_t c : text) {
        if (c == u'\t') {
            const qsizetype column = std::max<qsizetype>(0, cells.size() - marginColumns);
            cells.append(QString(tabColumns - column % tabColumns, QLatin1Char(' ')));
        } else if (!isUnprinted(c)) {
            cells.append(QChar(c));
        } else if (const char16_t symbol = symbolFor(c); symbol && raw.supportsCharacter(symbol)) {
            cells.append(QChar(symbol));
        }
    }
    return cells;
}

} // namespace

QtPrinter::QtPrinter(PdfDestination& destination) : destination_(destination) {}

QtPrinter::~QtPrinter()
{
    abandonDocument();
}

void QtPrinter::beginDocument()
{
    const Paper paper = destination_.paperForDocument();
    const QMarginsF& least = paper.leastMargins;
    const auto side = [](double millimetres) {
        return fromMillimetres(millimetres > 0 ? millimetres : fewMillimetres);
    };
    margins_ = QMarginsF(side(least.left()), side(least.top()), side(least.right()), side(least.bottom()));
    paper_ = paper.size.size(QPageSize::Point);
    document_ = std::make_unique<PdfDocument>(paper_);
    page_ = 1;
}

const QtPrinter::Face& QtPrinter::face()
{
    for (const auto& known : faces_) {
        if (known->font.family() == qtView(fontName_) && known->font.bold() == fontBold_
            && (fontSize_ <= 0 || known->font.pointSizeF() == fontSize_))
            return *known;
    }
    QFont font(toQString(fontName_));
    if (fontSize_ > 0)
        font.setPointSizeF(fontSize_);
    font.setBold(fontBold_);
    // Where the face is missing, a fixed-pitch one stands in, so that columns still line up.
    font.setStyleHint(QFont::TypeWriter);
    // Paper has no pixels to fit glyphs to: the design's own outlines and metrics at every size.
    font.setHintingPreference(QFont::PreferNoHinting);
    const double size = fontSize_ > 0 ? fontSize_ : QFontInfo(font).pointSizeF();
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(size);
    const QList<QPointF> advances =
        raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QStringLiteral(" ")), QRawFont::UseDesignMetrics);
    auto made = std::make_unique<Face>(Face{font, raw, QFontInfo(font).fixedPitch(), advances.value(0).x(),
                                            raw.ascent(), raw.ascent() + raw.descent() + raw.leading(), size});
    faces_.push_back(std::move(made));
    return *faces_.back();
}

void QtPrinter::printLine(std::u16string_view text)
{
    if (!document_)
        beginDocument();
    const Face& f = face();
    const QString cells = cellsOf(text, marginColumns_, f.raw);
    const double width = paper_.width() - margins_.left() - margins_.right();
    // Where a row goes on, past the paper's width: the end of the lines' own margin.
    const double indent = std::min(marginColumns_ * f.advance, width / 2);
    QList<quint32> glyphs(cells.size());
    if (printsInColumns(f, cells, glyphs))
        addRowsInColumns(f, cells, glyphs, width, indent);
    else
        addLaidOutRows(f, cells, width, indent);
}

// Whether the face prints every cell one to a column from a glyph of its own; the glyphs, one a
// cell, go in their list.
bool QtPrinter::printsInColumns(const Face& f, const QString& cells, QList<quint32>& glyphs)
{
    int count = int(cells.size());
    const bool known = f.raw.glyphIndexesForChars(cells.constData(), count, glyphs.data(), &count);
    return known && f.fixedPitch && f.advance > 0 && count == cells.size()
        && std::all_of(cells.begin(), cells.end(), [](QChar c) { return takesOneColumn(c.unicode()); })
        && !glyphs.contains(0u);
}

// As many cells to a row as the width holds; the rows after the first begin at the indent.
void QtPrinter::addRowsInColumns(const Face& f, const QString& cells, const QList<quint32>& glyphs, double width,
                                 double indent)
{
    const qsizetype columns = std::max<qsizetype>(1, qsizetype(width / f.advance + 1e-6));
    const qsizetype rest = std::max<qsizetype>(1, qsizetype((width - indent) / f.advance + 1e-6));
    qsizetype at = 0;
    do {
        const qsizetype take = std::min(cells.size() - at, at == 0 ? columns : rest);
        rows_.push_back({&f, at == 0 ? 0 : indent, f.ascent, f.spacing, glyphs.mid(at, take), cells.mid(at, take), {}});
        at += take;
    } while (at < cells.size());
}

// The rows of a text layout, for cells in other faces or in scripts that need shaping.
void QtPrinter::addLaidOutRows(const Face& f, const QString& cells, double width, double indent)
{
    QTextLayout layout(cells, f.font, pointDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(line.lineNumber() == 0 ? width : width - indent);
        line.setPosition(QPointF());
    }
    layout.endLayout();
    for (int i = 0; i < std::max(1, layout.lineCount()); ++i) {
        const QTextLine line = layout.lineAt(i);
        PaperRow row{&f, i == 0 ? 0 : indent, f.ascent, f.spacing, {}, {}, {}};
        if (line.isValid() && line.textLength() > 0) {
            row.characters = cells.mid(line.textStart(), line.textLength());
            row.ascent = line.ascent();
            row.spacing = std::max(f.spacing, line.height());
            for (QGlyphRun run : line.glyphRuns()) {
                QList<QPointF> positions = run.positions();
                for (QPointF& position : positions)
                    position.ry() -= line.ascent();
                run.setPositions(positions);
                row.runs.push_back(std::move(run));
            }
        }
        rows_.push_back(std::move(row));
    }
}

// Sets the page's rows on its sheets, every row's ink within the printable area.
void QtPrinter::setPage()
{
    std::vector<print::RowHeight> heights;
    heights.reserve(rows_.size());
    for (const PaperRow& row : rows_)
        heights.push_back({row.spacing, row.face->size});
    const double height = paper_.height() - margins_.top() - margins_.bottom();
    const std::vector<print::RowPlace> places = print::placeRowsOnSheets(heights, height);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (places[i].onNextSheet)
            nextSheet();
        const PaperRow& row = rows_[i];
        draw(row, QPointF(margins_.left() + row.x, margins_.top() + places[i].y + row.ascent));
    }
    rows_.clear();
}

// A glyph run of a laid-out row: in the print face as text, each glyph at its own place; in any
// other face as outlines.
void QtPrinter::drawRun(const QGlyphRun& run, const Face& face, const QString& characters, QPointF origin)
{
    const QRawFont& font = run.rawFont();
    const int embedded = font.familyName() == face.raw.familyName() ? document_->embeddedFace(font) : -1;
    if (embedded < 0) {
        document_->fillGlyphs(font, origin, run.glyphIndexes(), run.positions());
        return;
    }
    QHash<quint32, QChar> printed;
    for (const QChar c : characters)
        printed.insert(font.glyphIndexesForString(QString(c)).value(0), c);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const QChar c = printed.value(glyphs[i]);
        document_->showGlyphs(embedded, font.pixelSize(), origin + positions[i], {glyphs[i]},
                              c.isNull() ? QStringView() : QStringView(&c, 1));
    }
}

void QtPrinter::draw(const PaperRow& row, QPointF origin)
{
    for (const QGlyphRun& run : row.runs)
        drawRun(run, *row.face, row.characters, origin);
    if (row.glyphs.isEmpty())
        return;
    const int embedded = document_->embeddedFace(row.face->raw);
    if (embedded >= 0) {
        document_->showGlyphs(embedded, row.face->size, origin, row.glyphs, row.characters);
        return;
    }
    QList<QPointF> positions;
    for (qsizetype i = 0; i < row.glyphs.size(); ++i)
        positions.append(QPointF(double(i) * row.face->advance, 0));
    document_->fillGlyphs(row.face->raw, origin, row.glyphs, positions);
}

void QtPrinter::nextSheet()
{
    document_->endPage();
    ++page_;
}

void QtPrinter::newPage()
{
    if (!document_)
        beginDocument();
    setPage();
    nextSheet();
}

void QtPrinter::endDoc()
{
    if (!document_)
        return;
    setPage();
    const QByteArray pdf = document_->finish();
    abandonDocument();
    destination_.take(pdf);
}

// A document cut short never reaches the destination.
void QtPrinter::abandonDocument() noexcept
{
    rows_.clear();
    document_.reset();
    page_ = 1;
}

} // namespace platform::qt
