-- MerrowFile.dll: the almanac, one row per day; gn is the day as "yyyy-MM-dd".
CREATE TABLE huangdao (gn TEXT, nn TEXT, suici TEXT, tszf TEXT, wuhang TEXT, cong TEXT, pzbj TEXT, jsyq TEXT,
                       yi TEXT, xsyq TEXT, ji TEXT, jishi TEXT);
CREATE INDEX huangdao_gn ON huangdao (gn);
