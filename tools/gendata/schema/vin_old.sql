-- VINs of earlier production (OLD_VIN.mdb), looked up by head (characters 1-11) and serial (12-17).
-- Dates are "YYYYMMDD" text. Text columns hold "" rather than NULL.
CREATE TABLE MDBOVMPF (
    OVVIN  TEXT DEFAULT '' COLLATE NOCASE,
    OVVINS TEXT DEFAULT '' COLLATE NOCASE,
    OVMICD TEXT DEFAULT '' COLLATE NOCASE, -- model code (MDBMLAPF.MLMICD)
    OVPDAT TEXT DEFAULT '',                -- production date
    OVECRD TEXT DEFAULT '' COLLATE NOCASE,
    OVICRD TEXT DEFAULT '' COLLATE NOCASE,
    OVEGNO TEXT DEFAULT '' COLLATE NOCASE, -- engine number
    OVNANM TEXT DEFAULT ''                 -- nation name
);

CREATE INDEX idxOvmVin ON MDBOVMPF (OVVIN, OVVINS);
CREATE INDEX idxOvmSerial ON MDBOVMPF (OVVINS);
