// Reads a .xlsx workbook back through python3-openpyxl, as another program
// would: the sheet names and, of the active sheet, every cell's value,
// number format and whether a thin line runs on all four sides, and the
// column widths by letter.
//
//   {"sheets": [...], "cells": {"A1": {"value": ..., "format": "...",
//    "bordered": true}}, "widths": {"A": 19.7}}
#pragma once

#include <QJsonObject>
#include <QString>

namespace velder {

// Raises Error with Python's message when the file cannot be read.
QJsonObject readWorkbook(const QString &path);

} // namespace velder
