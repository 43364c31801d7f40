// Handles of one view's fields by the names the program spells out (string
// literals), each found the first time its name is asked for: a walk that
// names its fields in tables of rows, as the SARS records do, finds each field
// once for all its rows instead of once a row.
#pragma once

#include "platform/db/table/field.h"

#include <unordered_map>

namespace velder {

class Table;

class FieldsByName {
public:
    explicit FieldsByName(Table &table) : table_(table) {}

    // `name` is kept by its address: a literal, or text that outlives this.
    Field operator[](const char *name);
    Table &table() const { return table_; }

private:
    Table &table_;
    std::unordered_map<const char *, Field> fields_;
};

} // namespace velder
