-- A picture pack (.tkf): one entry per image. The data is the image file's bytes in any format that is
-- recognised by its content (PNG or TIFF), whatever the extension of the entry name says.
--   GROUP/<catalogue number>.tkf: page images named <group number><page><image code>.tif
--     (see MDBGILPF of the catalogue's detail database);
--   UGROUP/<segment>.tkf: unit-group thumbnails named <segment><large group><UILRPG><unit group>.gif
--     (see MDBUGIPF).
CREATE TABLE entry (
    name TEXT PRIMARY KEY COLLATE NOCASE,
    data BLOB
);
