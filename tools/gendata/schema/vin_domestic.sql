-- Domestic VINs (D_VIN.mdb, and 5_VIN.mdb which is searched first). A VIN is looked up by its head,
-- characters 1-11 (VDVIN), and its serial, characters 12-17 (VDVINS).
-- Dates are "YYYYMMDD" text, "" = none. Text columns hold "" rather than NULL.
CREATE TABLE MDBVNDPF (
    VDVIN  TEXT DEFAULT '' COLLATE NOCASE,
    VDVINS TEXT DEFAULT '' COLLATE NOCASE,
    VDMICD TEXT DEFAULT '' COLLATE NOCASE, -- model code (MDBMLAPF.MLMICD)
    VDNAIF TEXT DEFAULT '' COLLATE NOCASE, -- nation field; its first 3 characters are the nation code
    VDAREA TEXT DEFAULT '' COLLATE NOCASE,
    VDOOCN TEXT DEFAULT '' COLLATE NOCASE, -- option combination (MDBVNOPF.VOOOCN)
    VDVER  TEXT DEFAULT '' COLLATE NOCASE,
    VDPDAT TEXT DEFAULT '',                -- production date
    VDSDAT TEXT DEFAULT '',                -- second date; when set the catalogue match uses it
    VDPJYY TEXT DEFAULT '',                -- model year
    VDECRD TEXT DEFAULT '' COLLATE NOCASE, -- exterior colour (MDBEXRPF.ERECRD)
    VDICRD TEXT DEFAULT '' COLLATE NOCASE, -- interior colour (MDBICRPF.INICRD)
    VXTAG  TEXT DEFAULT '' COLLATE NOCASE, -- "5" = built in an overseas plant
    VDORDR TEXT DEFAULT '' COLLATE NOCASE,
    VDTRGB TEXT DEFAULT '' COLLATE NOCASE
);

CREATE INDEX idxVndVin ON MDBVNDPF (VDVIN, VDVINS);
CREATE INDEX idxVndSerial ON MDBVNDPF (VDVINS);
