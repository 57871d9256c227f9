#pragma once

namespace kl {

class Printer;
class TemplateDocument;

// Prints a filled document page by page through the printer object as one
// job: header, the page's part of the main text and footer, each page with
// its number. Positions keep the document's margins from the paper edge.
void printTemplatePages(const TemplateDocument& document, Printer& printer);

}  // namespace kl
