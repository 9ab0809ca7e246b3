-- dream.dll: bone-weight fortune and phone-number verdicts. Key columns are text.
CREATE TABLE chenggu1 (year TEXT, weight REAL);
CREATE INDEX chenggu1_year ON chenggu1 (year);
CREATE TABLE chenggu2 (month2 TEXT, weight REAL);
CREATE TABLE chenggu3 (day2 TEXT, weight REAL);
CREATE TABLE chenggu4 (time TEXT, weight REAL);
CREATE TABLE chenggu (weight TEXT, content TEXT, content2 TEXT);
CREATE TABLE shouji (num TEXT, title TEXT, jx TEXT, content TEXT);
