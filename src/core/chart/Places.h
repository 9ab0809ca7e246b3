#pragma once
// The birthplace table (Tgcode.dll, table places): China's provinces, prefectures and counties with Chinese names,
// and the world's larger cities by their romanised names, each with its longitude and latitude.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

enum class PlaceLevel { Province, Prefecture, County, CityAbroad };

struct Place {
    std::string name;       // the full Chinese name ("乌鲁木齐市"); a city abroad has its romanised name here too
    std::string romanised;  // "Ürümqi", "London"; "" where none is known
    std::string province;   // the province-level place it lies in ("新疆维吾尔自治区"); "" abroad
    std::string country;    // ISO 3166 code: "CN", "GB", ...
    double longitude = 0;   // degrees east (west negative)
    double latitude = 0;    // degrees north (south negative)
    std::string prefecture; // the prefecture-level place a county lies in; "" otherwise
    PlaceLevel level = PlaceLevel::CityAbroad;
};

// "乌鲁木齐市 (新疆维吾尔自治区, 东经 87.62°)": how a place is named in lists and messages.
std::string DescribePlace(const Place& place);

// Every place whose name is the query: a Chinese name with or without its suffix (市, 县, 区, 省, 自治州, 地区, 盟,
// ...), optionally led by its province or prefecture ("新疆喀什", "南京市鼓楼区"), or a romanised name in any case
// and with or without accents. Several places of one name are all returned; a prefecture and its seat of the same
// name count as one place (the prefecture). Throws QueryError when the data file cannot be read.
std::vector<Place> FindPlaces(std::string_view query);

// Up to `max` places whose names come close to the query (shared prefix, substring, a slip of a letter or two),
// best first: the suggestions when FindPlaces finds nothing. None when the data file cannot be read.
std::vector<Place> SuggestPlaces(std::string_view query, size_t max = 5);

// Up to `max` places whose Chinese or romanised name starts with the prefix, larger places first: a search box's
// list as the user types. An empty prefix gives nothing.
std::vector<Place> SearchPlaces(std::string_view prefix, size_t max);

} // namespace orvane
