// The SVG writer of a page: one document holding everything it shows (the
// styles inline, only generic type families named), sized in millimetres,
// with a print rule for the page's paper without margins.
#pragma once

#include <string>

#include "page/page.h"

// The whole document, UTF-8; `title` is UTF-8 too.
std::string svg_document(const Page& page, const std::string& title);
