#pragma once
// The printer surface: documents of lines on the system's default printer, through Qt's print
// support and the print system, or into a PDF file. Nothing printed is lost off the paper: a
// line that would pass the bottom of the printable area goes on at the top of a new sheet,
// which page() counts, and a line wider than the printable area goes on at its left edge one
// line lower.

#include "platform/printer.h"

#include <QPageSize>
#include <QString>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;

namespace platform::qt {

class QtPrinter : public platform::Printer {
public:
    // Where the documents go instead of the default printer: each replaces the file's content.
    struct PdfFile {
        QString path;
        QPageSize pageSize = QPageSize(QPageSize::A4);
    };

    // The system's default printer. A document begins only once the print system says that
    // printer is there, running and accepting jobs; otherwise the first output throws.
    QtPrinter();
    explicit QtPrinter(PdfFile file);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // The face name reads back as it was set, whichever face prints it.
    QString fontName() const override { return fontName_; }
    void setFontName(const QString& name) override { fontName_ = name; }
    float fontSize() const override { return fontSize_; }
    void setFontSize(float points) override { fontSize_ = points; }
    bool fontBold() const override { return fontBold_; }
    void setFontBold(bool bold) override { fontBold_ = bold; }
    int page() const override { return page_; }

    void printLine(const QString& text) override;
    void newPage() override;
    void endDoc() override;

private:
    void beginDocument();
    void nextSheet();
    void abandonDocument() noexcept;
    QString deviceName() const;

    std::optional<PdfFile> pdfFile_;
    // The painter ends before its device goes.
    std::unique_ptr<QPrinter> device_;
    std::unique_ptr<QPainter> painter_;
    QString fontName_ = QStringLiteral("Courier New");
    float fontSize_ = 10;
    bool fontBold_ = false;
    int page_ = 1;
    double y_ = 0; // device pixels from the top of the printable area to the next line's top
};

} // namespace platform::qt
