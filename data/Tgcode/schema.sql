-- Tgcode.dll: elements of characters, ten gods, na-yin, solar-term moments, hexagrams.
CREATE TABLE hzwh (hz TEXT, wh TEXT);
CREATE TABLE Shishen (jiazi TEXT, ShiShen TEXT);
CREATE INDEX Shishen_jiazi ON Shishen (jiazi);
CREATE TABLE jiazi (jiazi TEXT, layin TEXT);
CREATE INDEX jiazi_jiazi ON jiazi (jiazi);
-- SJ: the term's moment in Beijing time, "yyyy-MM-dd HH:mm:ss".
CREATE TABLE JQ (YearA INTEGER, JQ TEXT, SJ TEXT);
CREATE INDEX JQ_day ON JQ (YearA, substr(SJ, 1, 10));
CREATE TABLE "64gua" (ID INTEGER, GuaCode TEXT, GuaTite TEXT, GuaValue TEXT);
