// The catalogue of every table of the program, gathered from the subsystems.
#pragma once

namespace velder {

class SchemaRegistry;

// Built once, on first use.
const SchemaRegistry &tableCatalogue();

} // namespace velder
