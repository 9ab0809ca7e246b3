#pragma once
// The tables of Tgcode.dll that name the ten gods, the na-yin and the elements of the cycle characters, read now
// so that a report can fail before it asks. Each throws QueryError when its table cannot be read.

namespace orvane {

void LoadTenGodTable();  // Shishen
void LoadNayinTable();   // jiazi
void LoadElementTable(); // hzwh

} // namespace orvane
