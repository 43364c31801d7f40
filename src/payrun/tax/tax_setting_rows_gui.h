// The company record's tax settings as form rows: the tax tables, the tax
// year and the pay frequency, each a list bound to its field, and a navigator
// (first, post, cancel) over the record.  The processing wizard and the tax
// adjustment show them alike.
#pragma once

class QFormLayout;
class QWidget;

namespace velder {

class FieldEditors;
class Prompt;

void addTaxSettingRows(QFormLayout *form, FieldEditors &company, Prompt &prompt, QWidget *parent);

} // namespace velder
