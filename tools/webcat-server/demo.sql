-- Demo content of the stand-in web catalogue service: catalogue TSD22 with a few lines in three
-- groups, and photos for some of their parts. The users are added by the program (their
-- passwords are hashed).

INSERT INTO WOGCDM03 (CDBPNO, CDGRNO, CDKEY1, CDKEY2, CDKEY3, CDPTNO, CDPNCD, CDCQTY, CDGITC, CDEFIN, CDEFOT,
                      CDREMK, CDUCDT, CDUC01, CDOPCT, CDOP01,
                      PNLGEG, PNLGKR, PNLGGE, PNLGFR, PNLGSP, PNLGJP, PNLGCH, PNLGRU, CDDFLG) VALUES
('TSD22', '21100', '1', '', '', '2110023500', '21100A', '01', '', '20220101', '', '', '', 'G4', 0, '',
 'ENGINE ASSY', '엔진 어셈블리', 'MOTOR KPL.', 'MOTEUR COMPLET', 'MOTOR COMPLETO', 'エンジンアッシー', '发动机总成',
 'ДВИГАТЕЛЬ В СБОРЕ', ''),
('TSD22', '21100', '2', '', '', '2151023001', '21510', '01', '', '20220101', '20230630', '', '', 'G4', 0, '',
 'PAN ASSY-ENGINE OIL', '오일 팬', 'ÖLWANNE', 'CARTER D''HUILE', 'CÁRTER DE ACEITE', 'オイルパン', '油底壳',
 'МАСЛЯНЫЙ ПОДДОН', ''),
('TSD22', '21100', '2', '', '', '2151023002', '21510', '01', '', '20230701', '', '', '', 'G4', 0, '',
 'PAN ASSY-ENGINE OIL', '오일 팬', 'ÖLWANNE', 'CARTER D''HUILE', 'CÁRTER DE ACEITE', 'オイルパン', '油底壳',
 'МАСЛЯНЫЙ ПОДДОН', ''),
('TSD22', '21100', '10', '', '', '2131223000', '21312', 'AR', '', '20220101', '', 'O''RING TYPE', '', '', 0, '',
 'GASKET-OIL PAN', '오일 팬 개스킷', 'DICHTUNG-ÖLWANNE', 'JOINT DE CARTER', 'JUNTA DEL CÁRTER', 'オイルパンガスケット',
 '油底壳垫片', 'ПРОКЛАДКА ПОДДОНА', ''),
('TSD22', '25100', '1', '', '', '2510023010', '25100', '01', '', '20220101', '', '', '', '', 1, '+AC',
 'PUMP ASSY-COOLANT', '워터 펌프', 'WASSERPUMPE', 'POMPE À EAU', 'BOMBA DE AGUA', 'ウォーターポンプ', '水泵',
 'ВОДЯНОЙ НАСОС', ''),
('TSD22', '25100', '1', '', '', '2510023099', '25100', '01', '', '20220101', '', '', '', '', 0, '',
 'PUMP ASSY-COOLANT', '워터 펌프', 'WASSERPUMPE', 'POMPE À EAU', 'BOMBA DE AGUA', 'ウォーターポンプ', '水泵',
 'ВОДЯНОЙ НАСОС', 'D'),
('TSD22', '25100', '2', '', '', '2510023098', '25110', '01', '', '********', '', '', '', '', 0, '',
 'THERMOSTAT ASSY', '서모스탯', 'THERMOSTAT', 'THERMOSTAT', 'TERMOSTATO', 'サーモスタット', '节温器',
 'ТЕРМОСТАТ', ''),
('TSD22', '58101', '1', '', '', '58101A6A00', '58101', '01', '', '20220101', '', '', '', '', 0, '',
 'PAD KIT-FRONT DISC BRAKE', '브레이크 패드', 'BREMSBELAGSATZ', 'JEU DE PLAQUETTES', 'JUEGO DE PASTILLAS',
 'ブレーキパッド', '刹车片', 'КОЛОДКИ ТОРМОЗНЫЕ', '');

INSERT INTO WOGPILPF (PIPTNO, PIILPG, PIFTYP, PIDFLG) VALUES
('2110023500', '1', 'JPG', ''),
('2110023500', '2', 'JPG', ''),
('2151023001', '1', 'jpg', ''),
('2151023001', 'A1', 'jpg', ''),
('2151023001', '3', 'GIF', ''),
('2510023010', '1', 'JPG', 'D'),
('58101A6A00', '1', 'JPG', '');
