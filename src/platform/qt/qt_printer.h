#pragma once
// The printer surface: documents of lines drawn as PDF for a destination, which for the program
// is the system's default printer (see PdfDestination).
// Each line is one row on paper in a fixed-pitch face; a tab advances to the next stop of eight
// columns counted from the margin (see platform::Printer), and characters that are not printed
// text (control characters, a kept CR, line and paragraph separators) never start a row: they
// print as their visible symbol where the face has one, or as nothing. A row wider than the
// paper goes on in the next row at the margin.
//
// The rows of a page are kept until the page ends and then set on the destination's printable
// area: at the face's own line spacing where they fit, else at a spacing narrowed just enough,
// never below the face's size. Rows that do not fit even so go on at the top of a further sheet,
// which page() counts.
//
// The destination is asked for its paper and margins when a document begins, before anything
// else is done for it, and takes the document when it ends; a document cut short never reaches
// it.

#include "platform/printer_state.h"

#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QGlyphRun;

namespace platform::qt {

class PdfDestination;
class PdfDocument;

class QtPrinter : public platform::PrinterState {
public:
    // The destination outlives the printer.
    explicit QtPrinter(PdfDestination& destination);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    void printLine(std::u16string_view text) override;
    void newPage() override;
    void endDoc() override;

private:
    struct Face;
    struct PaperRow;

    void beginDocument();
    const Face& face();
    static bool printsInColumns(const Face& face, const QString& cells, QList<quint32>& glyphs);
    void addRowsInColumns(const Face& face, const QString& cells, const QList<quint32>& glyphs, double width,
                          double indent);
    void addLaidOutRows(const Face& face, const QString& cells, double width, double indent);
    void setPage();
    void draw(const PaperRow& row, QPointF origin);
    void drawRun(const QGlyphRun& run, const Face& face, const QString& characters, QPointF origin);
    void nextSheet();
    void abandonDocument() noexcept;

    PdfDestination& destination_;
    std::unique_ptr<PdfDocument> document_;
    QSizeF paper_;      // points
    QMarginsF margins_; // points
    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<PaperRow> rows_; // of the page being printed
};

} // namespace platform::qt
