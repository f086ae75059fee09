-- Chronovital reference database: table definitions.
-- The program only reads these tables: meridian names, colors and
-- descriptions, tips per activity band and lucky-point texts.
-- The build makes Chronovital.dat from this file and the others in db/CMakeLists.txt's list;
-- by hand:
--   cat schema.sql meridian.sql hint.sql point-0-5.sql point-6-11.sql | sqlite3 Chronovital.dat

-- One row per meridian; the k-th row in _id order is meridian k (0..11).
-- point0..point11 are reserved; the program does not read them.
CREATE TABLE meridian (
    _id          INTEGER PRIMARY KEY AUTOINCREMENT,
    title        VARCHAR(40),
    title_eng    VARCHAR(40),
    short        VARCHAR(10),
    hint         VARCHAR(100),
    hint_eng     VARCHAR(100),
    red          INTEGER,
    green        INTEGER,
    blue         INTEGER,
    descript     VARCHAR(255),
    descript_eng VARCHAR(255),
    point0       INTEGER,
    point1       INTEGER,
    point2       INTEGER,
    point3       INTEGER,
    point4       INTEGER,
    point5       INTEGER,
    point6       INTEGER,
    point7       INTEGER,
    point8       INTEGER,
    point9       INTEGER,
    point10      INTEGER,
    point11      INTEGER
);

-- Tips per meridian (0..11) and code (0..4).
-- hint/hint_eng: tip for the activity band 0 (<=10 %), 1 (11-30 %),
--   2 (31-70 %), 3 (71-90 %), 4 (>90 %).
-- short/short_eng: text of the periods panel for the views
--   0 "Bad", 1 "50/50", 2 "Good" (empty in codes 3 and 4).
CREATE TABLE hint (
    _id       INTEGER PRIMARY KEY AUTOINCREMENT,
    meridian  INTEGER NOT NULL,
    percent   INTEGER NOT NULL,
    hint      TEXT,
    hint_eng  TEXT,
    short     TEXT,
    short_eng TEXT
);

CREATE UNIQUE INDEX hint_meridian_percent ON hint (meridian, percent);

-- Lucky-point texts: dominant meridian, other meridian, code (always 2).
CREATE TABLE point (
    _id       INTEGER PRIMARY KEY AUTOINCREMENT,
    dominate  INTEGER NOT NULL,
    meridian  INTEGER NOT NULL,
    percent   INTEGER NOT NULL,
    hint      TEXT,
    hint_eng  TEXT
);

CREATE UNIQUE INDEX point_dominate_meridian_percent ON point (dominate, meridian, percent);
