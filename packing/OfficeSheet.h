// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The first sheet of a workbook as rows of cell texts: Excel's .xlsx
// (Office Open XML: the workbook's first sheet, its shared strings) and
// LibreOffice's .ods (OpenDocument: the first table of content.xml, its
// repeated rows and columns). Read with Qt's XML reader; the zip is
// OfficeZip's.
//
//   auto rows = xlsxRows(zip, "test.xlsx");   // or odsRows(zip, "test.ods")

#include "packing/OfficeZip.h"
#include "packing/QuestionSheet.h"

namespace lumora::packing::reading {

// Columns past this many are not read: no question sheet has more.
inline constexpr int SheetColumnLimit = 64;

Result<QList<SheetRow>> xlsxRows(const OfficeZip& zip, const QString& fileName);
Result<QList<SheetRow>> odsRows(const OfficeZip& zip, const QString& fileName);

} // namespace lumora::packing::reading
