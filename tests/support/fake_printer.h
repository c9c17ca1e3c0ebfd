#pragma once
// A printer that keeps every document as pages of printed lines, each with the font it was
// printed in. A test can look at or break in on each line before it is printed.

#include "platform/printer.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fakes {

struct PrintedLine {
    std::u16string text;
    std::u16string fontName;
    float fontSize;
    bool bold;
};

using PrintedPage = std::vector<PrintedLine>;
using PrintedDocument = std::vector<PrintedPage>;

class Printer : public platform::Printer {
public:
    std::u16string fontName() const override { return fontName_; }
    void setFontName(const std::u16string& name) override { fontName_ = name; }
    // Like a real font, the size in effect may differ from the one set.
    float fontSize() const override { return reportedSize ? *reportedSize : fontSize_; }
    void setFontSize(float points) override { fontSize_ = points; }
    bool fontBold() const override { return fontBold_; }
    void setFontBold(bool bold) override { fontBold_ = bold; }
    void setMarginColumns(int columns) override { marginColumns = columns; }
    int page() const override { return current_.empty() ? 1 : int(current_.size()); }

    void printLine(std::u16string_view line) override
    {
        const std::u16string text(line);
        if (beforeLine)
            beforeLine(text); // may throw, as a failing printer does
        if (current_.empty())
            current_.emplace_back();
        current_.back().push_back({text, fontName_, fontSize_, fontBold_});
    }
    void newPage() override
    {
        if (current_.empty())
            current_.emplace_back();
        current_.emplace_back();
    }
    void endDoc() override
    {
        documents.push_back(std::move(current_));
        current_.clear();
    }

    // The document begun and not yet ended.
    const PrintedDocument& unfinished() const { return current_; }

    std::vector<PrintedDocument> documents;
    std::function<void(const std::u16string& text)> beforeLine;
    std::optional<float> reportedSize;
    int marginColumns = 0;

private:
    PrintedDocument current_;
    std::u16string fontName_ = u"Printer Default";
    float fontSize_ = 12;
    bool fontBold_ = false;
};

} // namespace fakes
