-- Export VINs (E_VIN.mdb), looked up by head (characters 1-11) and serial (characters 12-17).
-- Dates are "YYYYMMDD" text. Text columns hold "" rather than NULL.
CREATE TABLE MDBVNEPF (
    VEVIN  TEXT DEFAULT '' COLLATE NOCASE,
    VEVINS TEXT DEFAULT '' COLLATE NOCASE,
    VEMICD TEXT DEFAULT '' COLLATE NOCASE, -- model code (MDBMLAPF.MLMICD)
    VENAIF TEXT DEFAULT '' COLLATE NOCASE, -- nation field; its first 3 characters are the nation code
    VEAREA TEXT DEFAULT '' COLLATE NOCASE,
    VEOOCN TEXT DEFAULT '' COLLATE NOCASE, -- option combination (MDBVNNPF.VNOOCN)
    VEVER  TEXT DEFAULT '' COLLATE NOCASE,
    VEPDAT TEXT DEFAULT '',                -- production date
    VEYEAR TEXT DEFAULT '',                -- model year
    VEECRD TEXT DEFAULT '' COLLATE NOCASE,
    VEICRD TEXT DEFAULT '' COLLATE NOCASE,
    VXTAG  TEXT DEFAULT '' COLLATE NOCASE
);

CREATE INDEX idxVneVin ON MDBVNEPF (VEVIN, VEVINS);
CREATE INDEX idxVneSerial ON MDBVNEPF (VEVINS);
