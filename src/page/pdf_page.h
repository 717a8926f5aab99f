// The PDF writer of pages: each page of the description drawn on one A4
// landscape page of the PDF, every class of the page's style drawn as the
// SVG's style sheet draws it.
#pragma once

#include <string>
#include <vector>

#include "page/page.h"
#include "page/pdf_file.h"

// The pages as one PDF file; `title` (UTF-8) goes into its
// information.
std::string pdf_of_pages(const std::vector<Page>& pages, const std::string& title);

// The type size in millimetres the PDF draws a text element in: its own
// size, else its classes', else the default.
double pdf_text_size(const PageElement& element);

// The font the PDF draws a text element in.
PdfFont pdf_text_font(const PageElement& element);

// Whether the writer's table of looks has a row for the class, so that a
// class of the style sheet is never drawn in the PDF with the defaults.
bool pdf_has_look(const std::string& class_name);
