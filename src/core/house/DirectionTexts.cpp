#include "core/house/DirectionTexts.h"

#include "core/house/DoorStoveVerdicts.h"

namespace orvane {

// The East group numbers its lines "1、", the West group "1."; 艮 and 兑 speak of the shrine, not the door.
const std::array<TrigramBlock, 8> kTrigramBlocks{{
    {"坎",
     {"坎卦：", "1、宅宜坐北向南或南向北大吉。", "2、门路宜开、南方、南方、东方吉。",
      "坎命：生气在东南方，天医在东方，延年在南方，伏位在北方。祸害在西方，六煞在西北方，五鬼在东北方，绝命在西南方。"}},
    {"震",
     {"震卦：", "1、宅宜坐北向南或坐南向北大吉。", "2、门路宜开南方、北方、东南方吉。",
      "震命：生气在南方，天医在北方，延年在东南方，伏位在东方。祸害在西南方，六煞在东北方，五鬼在西北方，绝命在西方。"}},
    {"巽",
     {"巽卦：", "1、宅宜坐南向北及坐北向南大吉。", "2、门路宜开南方、北方、东方吉。",
      "巽命：生气在北方，天医在南方，延年在东方，伏位在东南方。祸害在西北方，六煞在西方，五鬼在西南方，绝命在东北方。"}},
    {"离",
     {"离卦：", "1、宅宜坐南向北大吉。", "2、门路宜开北方东方、东南方吉。",
      "离命：生气在东方，天医在东南方，延年在北方，伏位在南方，祸害在东北方，六煞在西南方，五鬼在西方，绝命在西北方。"}},
    {"乾",
     {"乾卦：", "1.屋宅坐东北向西南大吉。", "2.门路宜开西方、东北方、西南方吉。",
      "乾命：生气在西方，天医在东北方，延年在西南方，伏位在西北方。祸害在东南方，六煞在北方，五鬼在东方，绝命在南方。"}},
    {"坤",
     {"坤卦：", "1.家宅坐东北向西南或西南向东北大吉。", "2.门路宜开东北方、西方或西北方吉。",
      "坤命：生气在东北方，天医在西方，延年在西北方，伏位在西南方。祸害在东方，六煞在南方，五鬼在东南方，绝命在北方。"}},
    {"艮",
     {"艮卦：", "1.屋宅宜坐东北向西南大吉。", "2.神位宜安西方、西北方、东北方及本年大利方合吉。",
      "艮命：生气在西南方，天医在西北方，延年在西方，伏位在东北方。祸害在南方，六煞在东方，五鬼在北方，绝命在东南方。"}},
    {"兑",
     {"兑卦：", "1.屋宅坐东北向西南或西南向东北大吉。", "2.神宜安东北方、西南方、西北方、西方及本年大利方。",
      "兑命：生气在西北方，天医在西南方，延年在东北方，伏位在西方。祸害在北方，六煞在东南方，五鬼在南方，绝命在东方。"}},
}};

void WriteDirectionTexts(std::string_view trigram, std::vector<std::string>& lines) {
    lines.emplace_back("本命阳宅适宜之方位：");
    lines.emplace_back();
    for (const auto& block : kTrigramBlocks)
        if (block.key == trigram)
            for (auto line : block.lines) lines.emplace_back(line);
    lines.emplace_back();
    lines.emplace_back(kHouseSeparator);
    lines.emplace_back("门灶吉凶福祸断验：");
    for (const auto& door : kDoorStoveVerdicts) {
        auto& title = lines.emplace_back("门灶吉凶福祸断验");
        title += door.door;
        title += "门乾主：";
        for (auto verdict : door.verdicts) lines.emplace_back(verdict);
    }
}

} // namespace orvane
