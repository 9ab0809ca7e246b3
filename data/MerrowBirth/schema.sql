-- MerrowBirth.dll: articles; content holds the scrambled article as hexadecimal digit pairs.
CREATE TABLE Noter (Cid TEXT, Tite TEXT, content TEXT);
