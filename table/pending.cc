// Placeholders for the TableFile members that other units will provide (the
// query engine, sorting, set statements, compaction and its recovery). Each is
// one function so it can be removed when its real definition lands.
#include "table/table_file.h"

namespace mindwick {

int TableFile::Query(const char*, int) { return -1; }

int TableFile::QueryReset() { return -1; }

const uint8_t* TableFile::First(int32_t*) { return nullptr; }

const uint8_t* TableFile::Next(int32_t*) { return nullptr; }

const uint8_t* TableFile::Walk(int32_t, int32_t*) { return nullptr; }

int TableFile::Sort(const char*) { return -1; }

int TableFile::QueryUpdate(const char*) { return -1; }

}  // namespace mindwick
