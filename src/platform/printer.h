#pragma once
// The system's default printer as the print job drives it: a font that stays between jobs, one
// line at a time, pages and documents. The first output after start-up or after endDoc() begins a
// new document.

#include <string>
#include <string_view>

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;

    virtual std::u16string fontName() const = 0;
    virtual void setFontName(const std::u16string& name) = 0;
    virtual float fontSize() const = 0; // points
    virtual void setFontSize(float points) = 0;
    virtual bool fontBold() const = 0;
    virtual void setFontBold(bool bold) = 0;
    // The lines' own margin, in columns of their face, 0 until set: tab stops stand every eight
    // columns from its end, and a line too wide for the paper goes on there.
    virtual void setMarginColumns(int columns) = 0;

    // The number of the page being printed: 1 on a document's first page.
    virtual int page() const = 0;

    // Prints the text, then moves to the start of the next line; empty text gives a blank line.
    virtual void printLine(std::u16string_view text) = 0;
    virtual void newPage() = 0;
    // Ends the document and hands it to the print system.
    virtual void endDoc() = 0;
};

} // namespace platform
