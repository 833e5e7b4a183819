// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text of a document for the list reader: Word's .docx
// (word/document.xml, with the numbers of its automatic lists from
// numbering.xml), LibreOffice Writer's .odt (content.xml, its list styles
// and text styles), and a paste's HTML (Word, Writer, a browser). One
// paragraph a line; list numbers written out as the document shows them
// ("1.", "a)"); bold and underline kept as MarkedText's emphasis, pictures
// as its picture mark.
//
//   auto text = docxText(zip, "test.docx");
//   QString pasted = htmlText(mime->html());

#include "packing/OfficeZip.h"

namespace lumora::packing::reading {

Result<QString> docxText(const OfficeZip& zip, const QString& fileName);
Result<QString> odtText(const OfficeZip& zip, const QString& fileName);
QString htmlText(const QString& html);

// "1", "b", "C", "iv" for the counter in the style of a list level.
QString listNumber(int n, const QString& style);

} // namespace lumora::packing::reading
