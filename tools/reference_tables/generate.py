#!/usr/bin/env python3
"""Writes the computed reference tables of Tgcode.dll: Shishen (ten gods), jiazi (na-yin), hzwh (elements).

Run from the repository root: python3 tools/reference_tables/generate.py
"""
from pathlib import Path

STEMS = "甲乙丙丁戊己庚辛壬癸"
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"
# Element of each stem, in pairs: 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水.
STEM_ELEMENT = "木木火火土土金金水水"
# Generation cycle 木 -> 火 -> 土 -> 金 -> 水 -> 木.
CYCLE = "木火土金水"

# Ten gods of the other stem seen from the day stem, by relation; same yin-yang first, then the other.
TEN_GODS = {
    "same": ("比肩", "劫财"),
    "day generates": ("食神", "伤官"),
    "day controls": ("偏财", "正财"),
    "controls day": ("七杀", "正官"),
    "generates day": ("偏印", "正印"),
}

NAYIN = ["海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
         "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
         "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"]

# Characters grouped by element; a stem or branch is found by containment.
ELEMENT_ROWS = [("甲乙寅卯", "木"), ("丙丁巳午", "火"), ("戊己辰戌丑未", "土"), ("庚辛申酉", "金"), ("壬癸亥子", "水")]


def relation(day: int, other: int) -> str:
    d = CYCLE.index(STEM_ELEMENT[day])
    o = CYCLE.index(STEM_ELEMENT[other])
    step = (o - d) % 5
    return ["same", "day generates", "day controls", "controls day", "generates day"][step]


def ten_god(day: int, other: int) -> str:
    same_polarity = day % 2 == other % 2
    return TEN_GODS[relation(day, other)][0 if same_polarity else 1]


def main() -> None:
    out = Path("data/Tgcode")
    with open(out / "Shishen.tsv", "w", encoding="utf-8", newline="\n") as f:
        f.write("jiazi\tShiShen\n")
        for d in range(10):
            for o in range(10):
                f.write(f"{STEMS[d]}{STEMS[o]}\t{ten_god(d, o)}\n")
    with open(out / "jiazi.tsv", "w", encoding="utf-8", newline="\n") as f:
        f.write("jiazi\tlayin\n")
        for i in range(60):
            f.write(f"{STEMS[i % 10]}{BRANCHES[i % 12]}\t{NAYIN[i // 2]}\n")
    with open(out / "hzwh.tsv", "w", encoding="utf-8", newline="\n") as f:
        f.write("hz\twh\n")
        for chars, element in ELEMENT_ROWS:
            f.write(f"{chars}\t{element}\n")


if __name__ == "__main__":
    main()
