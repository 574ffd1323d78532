/*
 * Holds the constant word lists for a generated vehicle parts catalogue, in eight languages, and
 * the functions that read them. The tables sit in an unnamed namespace, so other code reaches them
 * as whole spans or by searching for a code. Rows are tied together by plain values: an attribute
 * repeats the code of its heading, a unit group refers to the array with the names of its groups,
 * and a two-tone colour repeats the codes of its two paints. Nothing changes at run time, so the
 * functions can be called in any order. Returned spans and pointers lead straight into the tables.
 */
#include "Vocabulary.h"

#include <cstring>

namespace gendata {

// The order matches the columns of the multilingual texts below: Korean, English, German, French,
// Spanish, Japanese, Chinese, Russian. Moving a code here without moving that column in every row
// would put codes and texts out of step, for example GE beside the French words. Eight codes are
// listed. If kLanguageCount were smaller, this would not compile; if it were larger, the extra
// entries would silently be null pointers, so a new language needs its code here as well as its
// column in the tables.
const std::array<const char*, kLanguageCount> kLanguages = {"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"};

// Turns a main group into its two-letter code. The strings are written out separately from the
// enumerators, so renaming an enumerator leaves the generated data alone. The switch has no
// default on purpose of coverage: a compiler with switch warnings can then report an enumerator
// that was added without a code. The result points to a string literal, which stays valid for the
// whole run and must not be freed. CH is the code of Large::CH here and has nothing to do with CH
// in kLanguages, which marks the Chinese column.
const char* largeCode(Large large) {
    switch (large) {
    case Large::EN:
        return "EN";
    case Large::MI:
        return "MI";
    case Large::CH:
        return "CH";
    case Large::BO:
        return "BO";
    case Large::TR:
        return "TR";
    case Large::EL:
        return "EL";
    }
    // Reached only when the value matches none of the cases, such as an integer cast to Large.
    // Without this return the function would run off its end, which is undefined behaviour for a
    // function with a result.
    return "";
}

namespace {

// clang-format off
const HeadingDef kHeadings[] = {
    {"DT", {{"구동방식", "Drive type", "Antrieb", "Motricité", "Tracción", "駆動方式", "驱动方式", "Привод"}}},
    {"01", {{"엔진", "Engine", "Motor", "Moteur", "Motor", "エンジン", "发动机", "Двигатель"}}},
    {"02", {{"변속기", "Transmission", "Getriebe", "Boîte de vitesses", "Caja de cambios", "トランスミッション", "变速器", "Коробка передач"}}},
    {"03", {{"트림", "Trim", "Ausstattung", "Finition", "Acabado", "グレード", "配置等级", "Комплектация"}}},
    {"04", {{"차체형식", "Body type", "Karosserie", "Carrosserie", "Carrocería", "ボディ形状", "车身形式", "Тип кузова"}}},
    {"05", {{"핸들위치", "Steering", "Lenkung", "Direction", "Dirección", "ハンドル位置", "转向位置", "Руль"}}},
    {"06", {{"배기규제", "Emission", "Abgasnorm", "Norme d'émission", "Normativa de emisiones", "排出ガス規制", "排放标准", "Экологический класс"}}},
    {"07", {{"승차정원", "Seating", "Sitzplätze", "Places", "Plazas", "乗車定員", "座位数", "Число мест"}}},
    {"08", {{"루프형식", "Roof", "Dach", "Toit", "Techo", "ルーフ", "车顶", "Крыша"}}},
    {"WT", {{"중량", "Weight class", "Gewichtsklasse", "Classe de poids", "Clase de peso", "重量区分", "重量等级", "Весовая категория"}}},
};

// The possible values of the headings above. The first string repeats a heading's code, the second
// is the value's own code under that heading: 04 with WG is the wagon among the body types.
// findAttribute searches by the pair, so a new row needs a pair that is still free and a first
// string that exists in kHeadings. Rows of one heading stand together, in the order of kHeadings.
// The texts use the customary term of each language and are not literal: 2W is plain 2WD in
// English, but front-wheel drive in German, French, Spanish and Russian.
const AttributeDef kAttributes[] = {
    {"DT", "2W", {{"2WD (2륜구동)", "2WD", "Frontantrieb (2WD)", "Traction (2WD)", "Tracción delantera (2WD)", "2WD", "两驱 (2WD)", "Передний привод (2WD)"}}},
    {"DT", "4W", {{"4WD (4륜구동)", "4WD", "Allradantrieb (4WD)", "Transmission intégrale (4WD)", "Tracción total (4WD)", "4WD", "四驱 (4WD)", "Полный привод (4WD)"}}},
    {"01", "G4FG", {{"1.6 MPI 가솔린", "1.6 MPI Gasoline", "1.6 MPI Benzin", "1.6 MPI essence", "1.6 MPI gasolina", "1.6 MPI ガソリン", "1.6 MPI 汽油", "1.6 MPI бензин"}}},
    {"01", "G4NA", {{"2.0 MPI 가솔린", "2.0 MPI Gasoline", "2.0 MPI Benzin", "2.0 MPI essence", "2.0 MPI gasolina", "2.0 MPI ガソリン", "2.0 MPI 汽油", "2.0 MPI бензин"}}},
    {"01", "G4KJ", {{"2.4 GDI 가솔린", "2.4 GDI Gasoline", "2.4 GDI Benzin", "2.4 GDI essence", "2.4 GDI gasolina", "2.4 GDI ガソリン", "2.4 GDI 汽油", "2.4 GDI бензин"}}},
    {"01", "G6DB", {{"3.3 V6 GDI 가솔린", "3.3 V6 GDI Gasoline", "3.3 V6 GDI Benzin", "3.3 V6 GDI essence", "3.3 V6 GDI gasolina", "3.3 V6 GDI ガソリン", "3.3 V6 GDI 汽油", "3.3 V6 GDI бензин"}}},
    {"01", "D4FB", {{"1.6 CRDi 디젤", "1.6 CRDi Diesel", "1.6 CRDi Diesel", "1.6 CRDi diesel", "1.6 CRDi diésel", "1.6 CRDi ディーゼル", "1.6 CRDi 柴油", "1.6 CRDi дизель"}}},
    {"01", "D4HA", {{"2.0 CRDi 디젤", "2.0 CRDi Diesel", "2.0 CRDi Diesel", "2.0 CRDi diesel", "2.0 CRDi diésel", "2.0 CRDi ディーゼル", "2.0 CRDi 柴油", "2.0 CRDi дизель"}}},
    {"01", "D4CB", {{"2.5 TCI 디젤", "2.5 TCI Diesel", "2.5 TCI Diesel", "2.5 TCI diesel", "2.5 TCI diésel", "2.5 TCI ディーゼル", "2.5 TCI 柴油", "2.5 TCI дизель"}}},
    {"01", "L4KA", {{"2.4 LPi LPG", "2.4 LPi LPG", "2.4 LPi Autogas", "2.4 LPi GPL", "2.4 LPi GLP", "2.4 LPi LPG", "2.4 LPi 液化石油气", "2.4 LPi газ (LPG)"}}},
    {"02", "M5", {{"수동 5단", "5-speed manual", "5-Gang-Schaltgetriebe", "Boîte manuelle 5 rapports", "Manual de 5 velocidades", "5速マニュアル", "5速手动", "Механическая 5-ступенчатая"}}},
    {"02", "M6", {{"수동 6단", "6-speed manual", "6-Gang-Schaltgetriebe", "Boîte manuelle 6 rapports", "Manual de 6 velocidades", "6速マニュアル", "6速手动", "Механическая 6-ступенчатая"}}},
    {"02", "A6", {{"자동 6단", "6-speed automatic", "6-Stufen-Automatik", "Boîte automatique 6 rapports", "Automática de 6 velocidades", "6速オートマチック", "6速自动", "Автоматическая 6-ступенчатая"}}},
    {"02", "A8", {{"자동 8단", "8-speed automatic", "8-Stufen-Automatik", "Boîte automatique 8 rapports", "Automática de 8 velocidades", "8速オートマチック", "8速自动", "Автоматическая 8-ступенчатая"}}},
    {"02", "DC", {{"7단 DCT", "7-speed DCT", "7-Gang-Doppelkupplungsgetriebe", "Boîte à double embrayage 7 rapports", "Doble embrague de 7 velocidades", "7速DCT", "7速双离合", "Робот 7-ступенчатый DCT"}}},
    {"03", "ST", {{"스탠다드", "Standard", "Standard", "Standard", "Estándar", "スタンダード", "标准型", "Стандарт"}}},
    {"03", "DX", {{"디럭스", "Deluxe", "Deluxe", "Confort", "Confort", "デラックス", "豪华型", "Комфорт"}}},
    {"03", "PR", {{"프리미엄", "Premium", "Premium", "Premium", "Premium", "プレミアム", "尊贵型", "Премиум"}}},
    {"03", "SP", {{"스포츠", "Sport", "Sport", "Sport", "Sport", "スポーツ", "运动型", "Спорт"}}},
    {"04", "4D", {{"4도어 세단", "4-door sedan", "Stufenheck 4-türig", "Berline 4 portes", "Sedán 4 puertas", "4ドアセダン", "四门轿车", "Седан 4-дверный"}}},
    {"04", "5D", {{"5도어 해치백", "5-door hatchback", "Schrägheck 5-türig", "Bicorps 5 portes", "Hatchback 5 puertas", "5ドアハッチバック", "五门掀背车", "Хэтчбек 5-дверный"}}},
    {"04", "WG", {{"왜건", "Wagon", "Kombi", "Break", "Familiar", "ワゴン", "旅行车", "Универсал"}}},
    {"04", "SU", {{"SUV 5도어", "5-door SUV", "SUV 5-türig", "SUV 5 portes", "SUV 5 puertas", "5ドアSUV", "五门SUV", "SUV 5-дверный"}}},
    {"04", "VN", {{"밴", "Panel van", "Kastenwagen", "Fourgon", "Furgón", "パネルバン", "厢式货车", "Фургон"}}},
    {"04", "TK", {{"트럭", "Truck", "Pritschenwagen", "Plateau", "Camión", "トラック", "货车", "Бортовой грузовик"}}},
    {"05", "LH", {{"좌핸들", "Left-hand drive", "Linkslenker", "Conduite à gauche", "Volante a la izquierda", "左ハンドル", "左舵", "Левый руль"}}},
    {"05", "RH", {{"우핸들", "Right-hand drive", "Rechtslenker", "Conduite à droite", "Volante a la derecha", "右ハンドル", "右舵", "Правый руль"}}},
    {"06", "E5", {{"유로5", "Euro 5", "Euro 5", "Euro 5", "Euro 5", "ユーロ5", "欧5", "Евро-5"}}},
    {"06", "E6", {{"유로6", "Euro 6", "Euro 6", "Euro 6", "Euro 6", "ユーロ6", "欧6", "Евро-6"}}},
    {"07", "5S", {{"5인승", "5 seats", "5 Sitze", "5 places", "5 plazas", "5人乗り", "5座", "5 мест"}}},
    {"07", "7S", {{"7인승", "7 seats", "7 Sitze", "7 places", "7 plazas", "7人乗り", "7座", "7 мест"}}},
    {"08", "NR", {{"일반 루프", "Standard roof", "Normaldach", "Toit standard", "Techo estándar", "標準ルーフ", "标准车顶", "Стандартная крыша"}}},
    {"08", "HR", {{"하이 루프", "High roof", "Hochdach", "Toit surélevé", "Techo elevado", "ハイルーフ", "高顶", "Высокая крыша"}}},
    {"WT", "H1", {{"일반 적재", "Standard payload", "Normale Nutzlast", "Charge utile normale", "Carga útil normal", "標準積載", "标准载重", "Стандартная грузоподъёмность"}}},
    {"WT", "H2", {{"강화 적재", "Heavy duty", "Verstärkte Ausführung", "Renforcé", "Reforzado", "強化仕様", "加强型", "Усиленное исполнение"}}},
};

// The code alone identifies an option, because findOption searches by nothing else. A repeated
// code would stay visible in options() but could not be found, as the first row wins. The Large
// value files the option under a main group, for instance side airbags (SAB1) under TR and lane
// keeping (LKA1) under EL. Rows of one main group stand together, but in the order CH, EL, EN, BO,
// TR, MI, which is not that of kUnitGroups. The escaped quotes in the Russian wheel texts are inch
// signs and belong to the text.
const OptionDef kOptions[] = {
    {"ABS1", Large::CH, {{"ABS (잠김방지 브레이크)", "Anti-lock brakes (ABS)", "Antiblockiersystem (ABS)", "Freinage antiblocage (ABS)", "Frenos antibloqueo (ABS)", "ABS（アンチロック・ブレーキ）", "防抱死制动系统 (ABS)", "Антиблокировочная система (ABS)"}}},
    {"ESC1", Large::CH, {{"차체자세제어장치 (ESC)", "Electronic stability control (ESC)", "Elektronische Stabilitätskontrolle (ESC)", "Contrôle électronique de stabilité (ESC)", "Control electrónico de estabilidad (ESC)", "横滑り防止装置 (ESC)", "车身电子稳定系统 (ESC)", "Система курсовой устойчивости (ESC)"}}},
    {"TPM1", Large::CH, {{"타이어 공기압 경보장치", "Tyre pressure monitoring", "Reifendruckkontrolle", "Surveillance de la pression des pneus", "Control de presión de neumáticos", "タイヤ空気圧モニター", "胎压监测", "Контроль давления в шинах"}}},
    {"AW16", Large::CH, {{"16인치 알로이 휠", "16-inch alloy wheels", "16-Zoll-Leichtmetallfelgen", "Jantes alliage 16 pouces", "Llantas de aleación de 16 pulgadas", "16インチアルミホイール", "16英寸铝合金轮毂", "Легкосплавные диски 16\""}}},
    {"AW17", Large::CH, {{"17인치 알로이 휠", "17-inch alloy wheels", "17-Zoll-Leichtmetallfelgen", "Jantes alliage 17 pouces", "Llantas de aleación de 17 pulgadas", "17インチアルミホイール", "17英寸铝合金轮毂", "Легкосплавные диски 17\""}}},
    {"AW18", Large::CH, {{"18인치 알로이 휠", "18-inch alloy wheels", "18-Zoll-Leichtmetallfelgen", "Jantes alliage 18 pouces", "Llantas de aleación de 18 pulgadas", "18インチアルミホイール", "18英寸铝合金轮毂", "Легкосплавные диски 18\""}}},
    {"SPT1", Large::CH, {{"풀사이즈 스페어 타이어", "Full-size spare tyre", "Vollwertiges Reserverad", "Roue de secours normale", "Rueda de repuesto de tamaño normal", "フルサイズスペアタイヤ", "全尺寸备胎", "Полноразмерное запасное колесо"}}},
    {"EPB1", Large::CH, {{"전자식 파킹 브레이크", "Electric parking brake", "Elektrische Parkbremse", "Frein de stationnement électrique", "Freno de estacionamiento eléctrico", "電動パーキングブレーキ", "电子驻车制动", "Электрический стояночный тормоз"}}},
    {"HAC1", Large::CH, {{"경사로 밀림방지장치", "Hill-start assist", "Berganfahrhilfe", "Aide au démarrage en côte", "Asistente de arranque en pendiente", "ヒルスタートアシスト", "上坡辅助", "Система помощи при старте на подъёме"}}},
    {"AC01", Large::EL, {{"매뉴얼 에어컨", "Manual air conditioner", "Klimaanlage, manuell", "Climatisation manuelle", "Aire acondicionado manual", "マニュアルエアコン", "手动空调", "Кондиционер"}}},
    {"AC02", Large::EL, {{"풀오토 에어컨", "Automatic air conditioner", "Klimaautomatik", "Climatisation automatique", "Climatizador automático", "フルオートエアコン", "自动空调", "Климат-контроль"}}},
    {"NAV1", Large::EL, {{"내비게이션", "Navigation system", "Navigationssystem", "Système de navigation", "Sistema de navegación", "ナビゲーションシステム", "导航系统", "Навигационная система"}}},
    {"AUD1", Large::EL, {{"오디오 (라디오/MP3)", "Audio (radio, MP3)", "Radio mit MP3", "Autoradio MP3", "Radio con MP3", "オーディオ（ラジオ・MP3）", "音响（收音机/MP3）", "Аудиосистема (радио, MP3)"}}},
    {"AUD2", Large::EL, {{"프리미엄 사운드 시스템", "Premium sound system", "Premium-Soundsystem", "Système audio premium", "Sistema de sonido premium", "プレミアムサウンドシステム", "高级音响系统", "Премиальная аудиосистема"}}},
    {"RCM1", Large::EL, {{"후방 카메라", "Rear-view camera", "Rückfahrkamera", "Caméra de recul", "Cámara de visión trasera", "リアビューカメラ", "倒车影像", "Камера заднего вида"}}},
    {"PSR1", Large::EL, {{"후방 주차보조 센서", "Rear parking sensors", "Einparkhilfe hinten", "Radar de recul", "Sensores de aparcamiento traseros", "リアパーキングセンサー", "后驻车雷达", "Задние парктроники"}}},
    {"PSF1", Large::EL, {{"전방 주차보조 센서", "Front parking sensors", "Einparkhilfe vorne", "Radar de stationnement avant", "Sensores de aparcamiento delanteros", "フロントパーキングセンサー", "前驻车雷达", "Передние парктроники"}}},
    {"LED1", Large::EL, {{"LED 헤드램프", "LED headlamps", "LED-Scheinwerfer", "Projecteurs à LED", "Faros LED", "LEDヘッドランプ", "LED大灯", "Светодиодные фары"}}},
    {"FOG1", Large::EL, {{"전방 안개등", "Front fog lamps", "Nebelscheinwerfer", "Projecteurs antibrouillard", "Faros antiniebla", "フロントフォグランプ", "前雾灯", "Противотуманные фары"}}},
    {"CRS1", Large::EL, {{"크루즈 컨트롤", "Cruise control", "Tempomat", "Régulateur de vitesse", "Control de crucero", "クルーズコントロール", "定速巡航", "Круиз-контроль"}}},
    {"SMK1", Large::EL, {{"스마트키", "Smart key", "Keyless-Go", "Clé intelligente", "Llave inteligente", "スマートキー", "智能钥匙", "Бесключевой доступ"}}},
    {"RNS1", Large::EL, {{"레인센서", "Rain sensor", "Regensensor", "Capteur de pluie", "Sensor de lluvia", "レインセンサー", "雨量传感器", "Датчик дождя"}}},
    {"ALS1", Large::EL, {{"오토 라이트", "Automatic headlamps", "Fahrlichtautomatik", "Allumage automatique des feux", "Encendido automático de luces", "オートライト", "自动大灯", "Автоматическое включение фар"}}},
    {"HTW1", Large::EL, {{"열선 스티어링 휠", "Heated steering wheel", "Beheizbares Lenkrad", "Volant chauffant", "Volante calefactado", "ステアリングヒーター", "方向盘加热", "Обогрев руля"}}},
    {"LKA1", Large::EL, {{"차로 이탈방지 보조", "Lane keeping assist", "Spurhalteassistent", "Aide au maintien dans la voie", "Asistente de mantenimiento de carril", "車線維持支援", "车道保持辅助", "Система удержания в полосе"}}},
    {"BSD1", Large::EL, {{"후측방 충돌 경고", "Blind-spot detection", "Totwinkel-Assistent", "Détection d'angle mort", "Detector de ángulo muerto", "後側方警報", "盲点监测", "Контроль слепых зон"}}},
    {"IMB1", Large::EN, {{"이모빌라이저", "Immobilizer", "Wegfahrsperre", "Antidémarrage", "Inmovilizador", "イモビライザー", "发动机防盗锁止系统", "Иммобилайзер"}}},
    {"ISG1", Large::EN, {{"공회전 제한장치 (ISG)", "Idle stop and go (ISG)", "Start-Stopp-Automatik", "Système stop and start", "Sistema de parada y arranque", "アイドリングストップ", "怠速启停", "Система старт-стоп"}}},
    {"TOW1", Large::BO, {{"트레일러 히치", "Tow hitch", "Anhängerkupplung", "Attelage de remorque", "Enganche de remolque", "トウヒッチ", "拖车钩", "Тягово-сцепное устройство"}}},
    {"SRF1", Large::BO, {{"선루프", "Sunroof", "Schiebedach", "Toit ouvrant", "Techo solar", "サンルーフ", "天窗", "Люк"}}},
    {"PAN1", Large::BO, {{"파노라마 선루프", "Panoramic sunroof", "Panorama-Glasdach", "Toit ouvrant panoramique", "Techo solar panorámico", "パノラマサンルーフ", "全景天窗", "Панорамная крыша"}}},
    {"RRK1", Large::BO, {{"루프랙", "Roof rack", "Dachreling", "Barres de toit", "Barras de techo", "ルーフラック", "车顶行李架", "Рейлинги на крыше"}}},
    {"TNT1", Large::BO, {{"틴티드 글라스", "Tinted glass", "Getönte Scheiben", "Vitres teintées", "Cristales tintados", "プライバシーガラス", "有色玻璃", "Тонированные стёкла"}}},
    {"PFM1", Large::BO, {{"전동접이식 아웃사이드 미러", "Power folding mirrors", "Elektrisch anklappbare Außenspiegel", "Rétroviseurs rabattables électriquement", "Retrovisores abatibles eléctricamente", "電動格納式ドアミラー", "电动折叠后视镜", "Электроскладывание зеркал"}}},
    {"HMR1", Large::BO, {{"열선 아웃사이드 미러", "Heated outside mirrors", "Beheizbare Außenspiegel", "Rétroviseurs dégivrants", "Retrovisores calefactados", "ヒーテッドドアミラー", "后视镜加热", "Обогрев наружных зеркал"}}},
    {"LTS1", Large::TR, {{"가죽 시트", "Leather seats", "Ledersitze", "Sièges en cuir", "Asientos de cuero", "本革シート", "真皮座椅", "Кожаные сиденья"}}},
    {"HTS1", Large::TR, {{"앞좌석 열선 시트", "Heated front seats", "Sitzheizung vorne", "Sièges avant chauffants", "Asientos delanteros calefactados", "フロントシートヒーター", "前排座椅加热", "Подогрев передних сидений"}}},
    {"VTS1", Large::TR, {{"통풍 시트", "Ventilated front seats", "Sitzbelüftung vorne", "Sièges avant ventilés", "Asientos delanteros ventilados", "シートベンチレーション", "前排座椅通风", "Вентиляция передних сидений"}}},
    {"PWS1", Large::TR, {{"운전석 전동 시트", "Power driver's seat", "Elektrisch verstellbarer Fahrersitz", "Siège conducteur électrique", "Asiento del conductor eléctrico", "運転席パワーシート", "驾驶座电动调节", "Электропривод сиденья водителя"}}},
    {"ISF1", Large::TR, {{"ISOFIX 유아용 시트 고정장치", "ISOFIX child seat anchors", "ISOFIX-Kindersitzbefestigung", "Fixations ISOFIX", "Anclajes ISOFIX", "ISOFIXチャイルドシート固定装置", "ISOFIX儿童座椅接口", "Крепления ISOFIX"}}},
    {"SAB1", Large::TR, {{"사이드 에어백", "Side airbags", "Seitenairbags", "Airbags latéraux", "Airbags laterales", "サイドエアバッグ", "侧气囊", "Боковые подушки безопасности"}}},
    {"CAB1", Large::TR, {{"커튼 에어백", "Curtain airbags", "Kopfairbags", "Airbags rideaux", "Airbags de cortina", "カーテンエアバッグ", "侧气帘", "Шторки безопасности"}}},
    {"MTA1", Large::MI, {{"패들 시프트", "Paddle shifters", "Schaltwippen", "Palettes au volant", "Levas de cambio", "パドルシフト", "换挡拨片", "Подрулевые лепестки"}}},
};

// The first string is the three-letter country code and the key for findNation. The second is
// shared between nations, E10 for example by DEU, FRA, GBR, ESP and ITA, so it cannot be used to
// find a single one. The KOR row has to stay, because the VIN writer falls back to that code when
// a model lists no nations. The English text is data as well as a label: the VIN writer stores it
// in capitals for old VINs, so Germany becomes GERMANY and a new wording here changes those rows.
const NationDef kNations[] = {
    {"KOR", "D10", {{"대한민국", "Korea", "Korea", "Corée", "Corea", "韓国", "韩国", "Корея"}}},
    {"DEU", "E10", {{"독일", "Germany", "Deutschland", "Allemagne", "Alemania", "ドイツ", "德国", "Германия"}}},
    {"FRA", "E10", {{"프랑스", "France", "Frankreich", "France", "Francia", "フランス", "法国", "Франция"}}},
    {"GBR", "E10", {{"영국", "United Kingdom", "Großbritannien", "Royaume-Uni", "Reino Unido", "イギリス", "英国", "Великобритания"}}},
    {"ESP", "E10", {{"스페인", "Spain", "Spanien", "Espagne", "España", "スペイン", "西班牙", "Испания"}}},
    {"ITA", "E10", {{"이탈리아", "Italy", "Italien", "Italie", "Italia", "イタリア", "意大利", "Италия"}}},
    {"POL", "E20", {{"폴란드", "Poland", "Polen", "Pologne", "Polonia", "ポーランド", "波兰", "Польша"}}},
    {"CZE", "E20", {{"체코", "Czechia", "Tschechien", "Tchéquie", "Chequia", "チェコ", "捷克", "Чехия"}}},
    {"USA", "N10", {{"미국", "United States", "Vereinigte Staaten", "États-Unis", "Estados Unidos", "アメリカ合衆国", "美国", "США"}}},
    {"CAN", "N10", {{"캐나다", "Canada", "Kanada", "Canada", "Canadá", "カナダ", "加拿大", "Канада"}}},
    {"AUS", "U10", {{"호주", "Australia", "Australien", "Australie", "Australia", "オーストラリア", "澳大利亚", "Австралия"}}},
    {"SAU", "M10", {{"사우디아라비아", "Saudi Arabia", "Saudi-Arabien", "Arabie saoudite", "Arabia Saudí", "サウジアラビア", "沙特阿拉伯", "Саудовская Аравия"}}},
    {"ARE", "M10", {{"아랍에미리트", "United Arab Emirates", "Vereinigte Arabische Emirate", "Émirats arabes unis", "Emiratos Árabes Unidos", "アラブ首長国連邦", "阿联酋", "ОАЭ"}}},
    {"CHL", "G10", {{"칠레", "Chile", "Chile", "Chili", "Chile", "チリ", "智利", "Чили"}}},
    {"ZAF", "G10", {{"남아프리카공화국", "South Africa", "Südafrika", "Afrique du Sud", "Sudáfrica", "南アフリカ", "南非", "ЮАР"}}},
    {"CHN", "C10", {{"중국", "China", "China", "Chine", "China", "中国", "中国", "Китай"}}},
    {"RUS", "R10", {{"러시아", "Russia", "Russland", "Russie", "Rusia", "ロシア", "俄罗斯", "Россия"}}},
    {"KAZ", "R10", {{"카자흐스탄", "Kazakhstan", "Kasachstan", "Kazakhstan", "Kazajistán", "カザフスタン", "哈萨克斯坦", "Казахстан"}}},
};

// A part name is identified by its index, and the first block, 0 to 7, is the hardware that
// isHardwareName recognises. Inserting a row shifts the rows behind it: a new name in front of
// Bracket would take index 8 and push Gasket from 9 to 10. Ordinary names are therefore best
// appended at the end. Similar parts carry an extra word where a language would otherwise use one
// term for both, as with French Bouchon for the cap and Bouchon fileté for the plug, or Spanish
// Tapón and Tapón roscado.
const Text kPartNames[] = {
    {{"볼트", "Bolt", "Schraube", "Boulon", "Perno", "ボルト", "螺栓", "Болт"}},                                  // 0
    {{"너트", "Nut", "Mutter", "Écrou", "Tuerca", "ナット", "螺母", "Гайка"}},                                      // 1
    {{"와셔", "Washer", "Unterlegscheibe", "Rondelle", "Arandela", "ワッシャ", "垫圈", "Шайба"}},                  // 2
    {{"스크류", "Screw", "Blechschraube", "Vis", "Tornillo", "スクリュー", "螺钉", "Винт"}},                       // 3
    {{"클립", "Clip", "Clip", "Agrafe", "Clip", "クリップ", "卡子", "Клипса"}},                                     // 4
    {{"클램프", "Clamp", "Schelle", "Collier", "Abrazadera", "クランプ", "卡箍", "Хомут"}},                         // 5
    {{"핀", "Pin", "Stift", "Goupille", "Pasador", "ピン", "销", "Штифт"}},                                         // 6
    {{"리테이너", "Retainer", "Halteclip", "Arrêtoir", "Retén de fijación", "リテーナー", "固定器", "Фиксатор"}},    // 7
    {{"브라켓", "Bracket", "Halter", "Support", "Soporte", "ブラケット", "支架", "Кронштейн"}},
    {{"개스킷", "Gasket", "Dichtung", "Joint", "Junta", "ガスケット", "衬垫", "Прокладка"}},
    {{"오일 씰", "Oil seal", "Wellendichtring", "Joint spi", "Retén", "オイルシール", "油封", "Сальник"}},
    {{"오링", "O-ring", "O-Ring", "Joint torique", "Junta tórica", "Oリング", "O形圈", "Уплотнительное кольцо"}},
    {{"호스", "Hose", "Schlauch", "Durite", "Manguera", "ホース", "软管", "Шланг"}},
    {{"파이프", "Pipe", "Rohr", "Tuyau", "Tubo", "パイプ", "管", "Трубка"}},
    {{"커버", "Cover", "Abdeckung", "Cache", "Tapa", "カバー", "盖", "Крышка"}},
    {{"캡", "Cap", "Kappe", "Bouchon", "Tapón", "キャップ", "帽", "Колпачок"}},
    {{"베어링", "Bearing", "Lager", "Roulement", "Rodamiento", "ベアリング", "轴承", "Подшипник"}},
    {{"부싱", "Bushing", "Buchse", "Silentbloc", "Casquillo", "ブッシュ", "衬套", "Втулка"}},
    {{"스프링", "Spring", "Feder", "Ressort", "Muelle", "スプリング", "弹簧", "Пружина"}},
    {{"플러그", "Plug", "Stopfen", "Bouchon fileté", "Tapón roscado", "プラグ", "堵塞", "Заглушка"}},
    {{"센서", "Sensor", "Sensor", "Capteur", "Sensor", "センサー", "传感器", "Датчик"}},
    {{"스위치", "Switch", "Schalter", "Contacteur", "Interruptor", "スイッチ", "开关", "Выключатель"}},
    {{"릴레이", "Relay", "Relais", "Relais", "Relé", "リレー", "继电器", "Реле"}},
    {{"커넥터", "Connector", "Steckverbinder", "Connecteur", "Conector", "コネクター", "连接器", "Разъём"}},
    {{"필터", "Filter", "Filter", "Filtre", "Filtro", "フィルター", "滤清器", "Фильтр"}},
    {{"밸브", "Valve", "Ventil", "Soupape", "Válvula", "バルブ", "阀", "Клапан"}},
    {{"벨트", "Belt", "Riemen", "Courroie", "Correa", "ベルト", "皮带", "Ремень"}},
    {{"풀리", "Pulley", "Riemenscheibe", "Poulie", "Polea", "プーリー", "皮带轮", "Шкив"}},
    {{"인슐레이터", "Insulator", "Isolator", "Isolant", "Aislante", "インシュレーター", "隔热垫", "Изолятор"}},
    {{"스토퍼", "Stopper", "Anschlag", "Butée", "Tope", "ストッパー", "限位块", "Упор"}},
    {{"레버", "Lever", "Hebel", "Levier", "Palanca", "レバー", "杆", "Рычаг"}},
    {{"케이블", "Cable", "Seilzug", "Câble", "Cable", "ケーブル", "拉索", "Трос"}},
    {{"로드", "Rod", "Stange", "Tige", "Varilla", "ロッド", "拉杆", "Тяга"}},
    {{"하우징", "Housing", "Gehäuse", "Boîtier", "Carcasa", "ハウジング", "壳体", "Корпус"}},
    {{"플레이트", "Plate", "Platte", "Plaque", "Placa", "プレート", "板", "Пластина"}},
    {{"가니쉬", "Garnish", "Zierblende", "Enjoliveur", "Embellecedor", "ガーニッシュ", "装饰板", "Накладка"}},
    {{"몰딩", "Moulding", "Zierleiste", "Baguette", "Moldura", "モール", "饰条", "Молдинг"}},
    {{"전구", "Bulb", "Glühlampe", "Ampoule", "Bombilla", "電球", "灯泡", "Лампа"}},
    {{"모터", "Motor", "Motor", "Moteur", "Motor", "モーター", "电机", "Электродвигатель"}},
    {{"액추에이터", "Actuator", "Stellmotor", "Actionneur", "Actuador", "アクチュエーター", "执行器", "Привод"}},
    {{"핸들", "Handle", "Griff", "Poignée", "Manilla", "ハンドル", "把手", "Ручка"}},
    {{"잠금장치", "Lock", "Schloss", "Serrure", "Cerradura", "ロック", "锁", "Замок"}},
    {{"힌지", "Hinge", "Scharnier", "Charnière", "Bisagra", "ヒンジ", "铰链", "Петля"}},
    {{"웨더스트립", "Weatherstrip", "Dichtungsprofil", "Joint d'étanchéité", "Burlete", "ウェザーストリップ", "密封条", "Уплотнитель"}},
    {{"퓨즈", "Fuse", "Sicherung", "Fusible", "Fusible", "ヒューズ", "保险丝", "Предохранитель"}},
    {{"쿠션", "Cushion", "Polster", "Coussin", "Cojín", "クッション", "垫", "Подушка"}},
    {{"라벨", "Label", "Aufkleber", "Étiquette", "Etiqueta", "ラベル", "标签", "Табличка"}},
};
// Written by hand and not derived from the table: index 7, Retainer, is the last hardware name and
// index 8, Bracket, the first other one. A ninth hardware name has to be placed at index 8 and
// this number raised to 9 in the same change, or the new name would count as an ordinary part.
constexpr int kHardwareNames = 8; // the first entries of kPartNames

// Groups of each unit group.
const Text kG110[] = {
    {{"엔진 & 트랜스액슬 어셈블리", "Engine & transaxle assembly", "Motor und Getriebe komplett", "Groupe motopropulseur", "Conjunto motor y transeje", "エンジン&トランスアクスル", "发动机和变速驱动桥总成", "Двигатель и трансмиссия в сборе"}},
    {{"엔진 마운팅", "Engine mounting", "Motorlagerung", "Support moteur", "Soporte del motor", "エンジンマウント", "发动机悬置", "Опора двигателя"}},
    {{"숏 엔진 어셈블리", "Short engine assembly", "Rumpfmotor", "Moteur partiel", "Bloque motor parcial", "ショートエンジン", "短发动机总成", "Блок двигателя в сборе"}},
};
// A group is known only by its place in the array, as the rows hold texts and no code. Append a
// new group at the end, since inserting one moves the index of those behind it.
const Text kG115[] = {
    {{"실린더 블록", "Cylinder block", "Zylinderblock", "Bloc-cylindres", "Bloque de cilindros", "シリンダーブロック", "气缸体", "Блок цилиндров"}},
    {{"실린더 헤드", "Cylinder head", "Zylinderkopf", "Culasse", "Culata", "シリンダーヘッド", "气缸盖", "Головка блока цилиндров"}},
    {{"로커 커버", "Rocker cover", "Zylinderkopfhaube", "Couvre-culasse", "Tapa de balancines", "ロッカーカバー", "气门室罩盖", "Клапанная крышка"}},
};
const Text kG120[] = {
    {{"오일 펌프 & 필터", "Oil pump & filter", "Ölpumpe und Ölfilter", "Pompe et filtre à huile", "Bomba y filtro de aceite", "オイルポンプ&フィルター", "机油泵和滤清器", "Масляный насос и фильтр"}},
    {{"워터 펌프", "Water pump", "Wasserpumpe", "Pompe à eau", "Bomba de agua", "ウォーターポンプ", "水泵", "Водяной насос"}},
    {{"라디에이터", "Radiator", "Kühler", "Radiateur", "Radiador", "ラジエーター", "散热器", "Радиатор"}},
};
// The rows follow the fuel, from the tank through the pump and lines to the injection.
const Text kG125[] = {
    {{"연료 탱크", "Fuel tank", "Kraftstoffbehälter", "Réservoir de carburant", "Depósito de combustible", "フューエルタンク", "燃油箱", "Топливный бак"}},
    {{"연료 펌프 & 라인", "Fuel pump & lines", "Kraftstoffpumpe und -leitungen", "Pompe et conduites de carburant", "Bomba y tuberías de combustible", "フューエルポンプ&ライン", "燃油泵和管路", "Топливный насос и магистрали"}},
    {{"분사 장치", "Injection system", "Einspritzanlage", "Système d'injection", "Sistema de inyección", "噴射装置", "喷射系统", "Система впрыска"}},
};
// The two intake rows come before the exhaust row, in the same order as the words in the text of
// unit group 130.
const Text kG130[] = {
    {{"에어 클리너", "Air cleaner", "Luftfilter", "Filtre à air", "Filtro de aire", "エアクリーナー", "空气滤清器", "Воздушный фильтр"}},
    {{"흡기 매니폴드", "Intake manifold", "Ansaugkrümmer", "Collecteur d'admission", "Colector de admisión", "インテークマニホールド", "进气歧管", "Впускной коллектор"}},
    {{"배기 파이프 & 머플러", "Exhaust pipe & muffler", "Abgasrohr und Schalldämpfer", "Tuyau d'échappement et silencieux", "Tubo de escape y silenciador", "エキゾーストパイプ&マフラー", "排气管和消声器", "Выхлопная труба и глушитель"}},
};
const Text kG210[] = {
    {{"변속기 케이스", "Transmission case", "Getriebegehäuse", "Carter de boîte", "Cárter de la caja de cambios", "トランスミッションケース", "变速器壳体", "Картер коробки передач"}},
    {{"기어 & 샤프트", "Gears & shafts", "Zahnräder und Wellen", "Pignons et arbres", "Engranajes y ejes", "ギヤ&シャフト", "齿轮和轴", "Шестерни и валы"}},
    {{"변속 레버", "Shift lever", "Schalthebel", "Levier de vitesses", "Palanca de cambios", "シフトレバー", "换挡杆", "Рычаг переключения передач"}},
};
// None of these texts says that the gearbox is automatic. That comes from unit group 215, so the
// array reads correctly only under it.
const Text kG215[] = {
    {{"변속기 어셈블리", "Transmission assembly", "Getriebe komplett", "Boîte de vitesses complète", "Caja de cambios completa", "トランスミッションアッセンブリー", "变速器总成", "Коробка передач в сборе"}},
    {{"밸브 바디", "Valve body", "Steuergehäuse", "Bloc hydraulique", "Cuerpo de válvulas", "バルブボディ", "阀体", "Гидроблок"}},
    {{"오일 쿨러 호스", "Oil cooler hose", "Ölkühlerschlauch", "Durite de refroidisseur d'huile", "Manguera del enfriador de aceite", "オイルクーラーホース", "油冷却器软管", "Шланг масляного радиатора"}},
};
// The master cylinder names the clutch in every language, because kG325 has a master cylinder too,
// the one for the brakes.
const Text kG220[] = {
    {{"클러치 커버 & 디스크", "Clutch cover & disc", "Kupplungsdruckplatte und -scheibe", "Mécanisme et disque d'embrayage", "Plato y disco de embrague", "クラッチカバー&ディスク", "离合器压盘和从动盘", "Корзина и диск сцепления"}},
    {{"클러치 페달", "Clutch pedal", "Kupplungspedal", "Pédale d'embrayage", "Pedal de embrague", "クラッチペダル", "离合器踏板", "Педаль сцепления"}},
    {{"클러치 마스터 실린더", "Clutch master cylinder", "Kupplungsgeberzylinder", "Émetteur d'embrayage", "Bomba de embrague", "クラッチマスターシリンダー", "离合器总泵", "Главный цилиндр сцепления"}},
};
// French calls both shafts arbre de transmission, so the words avant and longitudinal are what
// keeps the first two rows apart.
const Text kG225[] = {
    {{"프런트 드라이브 샤프트", "Front drive shaft", "Antriebswelle vorne", "Arbre de transmission avant", "Palier delantero", "フロントドライブシャフト", "前驱动轴", "Передний приводной вал"}},
    {{"프로펠러 샤프트", "Propeller shaft", "Kardanwelle", "Arbre de transmission longitudinal", "Árbol de transmisión", "プロペラシャフト", "传动轴", "Карданный вал"}},
    {{"리어 액슬", "Rear axle", "Hinterachse", "Essieu arrière", "Eje trasero", "リヤアクスル", "后桥", "Задний мост"}},
};
// The group arrays have two or three rows. Code that walks them must take the length from the
// array at hand and not assume three.
const Text kG230[] = {
    {{"트랜스퍼 어셈블리", "Transfer assembly", "Verteilergetriebe komplett", "Boîte de transfert complète", "Caja de transferencia completa", "トランスファーアッセンブリー", "分动器总成", "Раздаточная коробка в сборе"}},
    {{"트랜스퍼 컨트롤", "Transfer control", "Verteilergetriebe-Steuerung", "Commande de boîte de transfert", "Mando de la caja de transferencia", "トランスファーコントロール", "分动器控制", "Управление раздаточной коробкой"}},
};
// The Spanish strut text shares its noun with the rear shock absorber in kG315; only delantero and
// trasero tell the two apart.
const Text kG310[] = {
    {{"프런트 스트럿", "Front strut", "Federbein vorne", "Jambe de force avant", "Amortiguador delantero", "フロントストラット", "前减震支柱", "Передняя стойка"}},
    {{"로어 암", "Lower arm", "Querlenker", "Bras inférieur", "Brazo inferior", "ロアアーム", "下摆臂", "Нижний рычаг"}},
    {{"스태빌라이저 바", "Stabilizer bar", "Stabilisator", "Barre stabilisatrice", "Barra estabilizadora", "スタビライザー", "稳定杆", "Стабилизатор"}},
};
// The trailing arm does not mention the rear in any language; the text of unit group 315 supplies
// it.
const Text kG315[] = {
    {{"리어 쇼크 업소버", "Rear shock absorber", "Stoßdämpfer hinten", "Amortisseur arrière", "Amortiguador trasero", "リヤショックアブソーバー", "后减震器", "Задний амортизатор"}},
    {{"리어 스프링", "Rear spring", "Feder hinten", "Ressort arrière", "Muelle trasero", "リヤスプリング", "后弹簧", "Задняя пружина"}},
    {{"트레일링 암", "Trailing arm", "Längslenker", "Bras tiré", "Brazo tirado", "トレーリングアーム", "纵臂", "Продольный рычаг"}},
};
const Text kG320[] = {
    {{"스티어링 컬럼", "Steering column", "Lenksäule", "Colonne de direction", "Columna de dirección", "ステアリングコラム", "转向柱", "Рулевая колонка"}},
    {{"스티어링 기어", "Steering gear", "Lenkgetriebe", "Boîtier de direction", "Caja de dirección", "ステアリングギヤ", "转向器", "Рулевой механизм"}},
    {{"파워 스티어링 펌프", "Power steering pump", "Servopumpe", "Pompe de direction assistée", "Bomba de dirección asistida", "パワーステアリングポンプ", "助力转向泵", "Насос гидроусилителя руля"}},
};
const Text kG325[] = {
    {{"프런트 브레이크", "Front brake", "Bremse vorne", "Frein avant", "Freno delantero", "フロントブレーキ", "前制动器", "Передний тормоз"}},
    {{"리어 브레이크", "Rear brake", "Bremse hinten", "Frein arrière", "Freno trasero", "リヤブレーキ", "后制动器", "Задний тормоз"}},
    {{"마스터 실린더 & 부스터", "Master cylinder & booster", "Hauptbremszylinder und Bremskraftverstärker", "Maître-cylindre et servofrein", "Bomba de freno y servofreno", "マスターシリンダー&ブースター", "制动总泵和助力器", "Главный тормозной цилиндр и усилитель"}},
};
const Text kG330[] = {
    {{"휠", "Wheel", "Rad", "Roue", "Rueda", "ホイール", "车轮", "Колесо"}},
    {{"스페어 휠 캐리어", "Spare wheel carrier", "Reserveradhalter", "Support de roue de secours", "Soporte de rueda de repuesto", "スペアホイールキャリア", "备胎架", "Держатель запасного колеса"}},
};
// The roof panel is Dach in German and Techo in Spanish, exactly like heading 08. Texts repeat
// across tables and therefore cannot serve as keys.
const Text kG410[] = {
    {{"프런트 패널", "Front panel", "Frontblech", "Face avant", "Panel frontal", "フロントパネル", "前围板", "Передняя панель"}},
    {{"사이드 패널", "Side panel", "Seitenwand", "Panneau latéral", "Panel lateral", "サイドパネル", "侧围板", "Боковина"}},
    {{"루프 패널", "Roof panel", "Dach", "Pavillon", "Techo", "ルーフパネル", "车顶板", "Панель крыши"}},
};
// The tail gate is filed with the doors, while the hood has its place in kG420.
const Text kG415[] = {
    {{"프런트 도어", "Front door", "Tür vorne", "Porte avant", "Puerta delantera", "フロントドア", "前门", "Передняя дверь"}},
    {{"리어 도어", "Rear door", "Tür hinten", "Porte arrière", "Puerta trasera", "リヤドア", "后门", "Задняя дверь"}},
    {{"테일 게이트", "Tail gate", "Heckklappe", "Hayon", "Portón trasero", "テールゲート", "尾门", "Дверь багажника"}},
};
const Text kG420[] = {
    {{"후드", "Hood", "Motorhaube", "Capot", "Capó", "フード", "发动机罩", "Капот"}},
    {{"프런트 펜더", "Front fender", "Kotflügel vorne", "Aile avant", "Aleta delantera", "フロントフェンダー", "前翼子板", "Переднее крыло"}},
};
const Text kG425[] = {
    {{"프런트 범퍼", "Front bumper", "Stoßfänger vorne", "Pare-chocs avant", "Parachoques delantero", "フロントバンパー", "前保险杠", "Передний бампер"}},
    {{"리어 범퍼", "Rear bumper", "Stoßfänger hinten", "Pare-chocs arrière", "Parachoques trasero", "リヤバンパー", "后保险杠", "Задний бампер"}},
};
// The sunroof row has the same eight texts as option SRF1. They are separate copies, so a change
// of wording has to be made in both places.
const Text kG430[] = {
    {{"윈드실드 글라스", "Windshield glass", "Windschutzscheibe", "Pare-brise", "Parabrisas", "フロントガラス", "前挡风玻璃", "Лобовое стекло"}},
    {{"아웃사이드 미러", "Outside mirror", "Außenspiegel", "Rétroviseur extérieur", "Retrovisor exterior", "ドアミラー", "外后视镜", "Наружное зеркало"}},
    {{"선루프", "Sunroof", "Schiebedach", "Toit ouvrant", "Techo solar", "サンルーフ", "天窗", "Люк"}},
};
const Text kG510[] = {
    {{"도어 트림", "Door trim", "Türverkleidung", "Garniture de porte", "Panel de puerta", "ドアトリム", "门内饰板", "Обивка двери"}},
    {{"루프 트림", "Headlining", "Dachhimmel", "Garniture de pavillon", "Guarnecido del techo", "ルーフトリム", "顶棚", "Обивка потолка"}},
    {{"러기지 트림", "Luggage compartment trim", "Kofferraumverkleidung", "Garniture de coffre", "Guarnecido del maletero", "ラゲッジトリム", "行李箱饰板", "Обивка багажника"}},
};
// Seat belts are filed with the seats, so there is no unit group of their own.
const Text kG515[] = {
    {{"프런트 시트", "Front seat", "Vordersitz", "Siège avant", "Asiento delantero", "フロントシート", "前排座椅", "Переднее сиденье"}},
    {{"리어 시트", "Rear seat", "Rücksitz", "Siège arrière", "Asiento trasero", "リヤシート", "后排座椅", "Заднее сиденье"}},
    {{"시트 벨트", "Seat belt", "Sicherheitsgurt", "Ceinture de sécurité", "Cinturón de seguridad", "シートベルト", "安全带", "Ремень безопасности"}},
};
// In French and Spanish the crash pad has the same text as its own unit group 520, Planche de bord
// and Salpicadero. Seeing the same words on both levels is expected in those languages.
const Text kG520[] = {
    {{"크래시 패드", "Crash pad", "Armaturenbrett", "Planche de bord", "Salpicadero", "クラッシュパッド", "仪表台", "Панель приборов"}},
    {{"콘솔", "Console", "Mittelkonsole", "Console centrale", "Consola central", "コンソール", "中控台", "Центральная консоль"}},
};
const Text kG525[] = {
    {{"라디에이터 그릴", "Radiator grille", "Kühlergrill", "Calandre", "Rejilla del radiador", "ラジエーターグリル", "散热器格栅", "Решётка радиатора"}},
    {{"사이드 몰딩", "Side moulding", "Seitenschutzleiste", "Baguette latérale", "Moldura lateral", "サイドモール", "侧饰条", "Боковой молдинг"}},
    {{"엠블렘", "Emblems", "Embleme", "Emblèmes", "Emblemas", "エンブレム", "车标", "Эмблемы"}},
};
// English says only insulation for the second row, but the Korean, French, Spanish, Chinese and
// Russian texts mean sound insulation. A new translation should keep that sense.
const Text kG530[] = {
    {{"플로어 카펫", "Floor carpet", "Bodenteppich", "Moquette de plancher", "Alfombra del suelo", "フロアカーペット", "地毯", "Ковёр пола"}},
    {{"방음 패드", "Insulation pad", "Dämmmatte", "Isolant phonique", "Aislante acústico", "インシュレーターパッド", "隔音垫", "Шумоизоляционный мат"}},
};
const Text kG610[] = {
    {{"헤드 램프", "Head lamp", "Scheinwerfer", "Projecteur", "Faro", "ヘッドランプ", "前大灯", "Фара"}},
    {{"리어 콤비네이션 램프", "Rear combination lamp", "Heckleuchte", "Feu arrière", "Piloto trasero", "リヤコンビネーションランプ", "后组合灯", "Задний фонарь"}},
    {{"포그 램프", "Fog lamp", "Nebelscheinwerfer", "Projecteur antibrouillard", "Faro antiniebla", "フォグランプ", "雾灯", "Противотуманная фара"}},
};
const Text kG615[] = {
    {{"메인 와이어링", "Main wiring", "Hauptkabelbaum", "Faisceau principal", "Cableado principal", "メインワイヤリング", "主线束", "Основной жгут проводов"}},
    {{"엔진 와이어링", "Engine wiring", "Motorkabelbaum", "Faisceau moteur", "Cableado del motor", "エンジンワイヤリング", "发动机线束", "Жгут проводов двигателя"}},
    {{"도어 와이어링", "Door wiring", "Türkabelbaum", "Faisceau de porte", "Cableado de puerta", "ドアワイヤリング", "车门线束", "Жгут проводов двери"}},
};
// The junction box is translated by what it contains: German, French, Spanish and Russian say fuse
// box, Chinese says relay box. Keep that sense when editing instead of translating the English
// words.
const Text kG620[] = {
    {{"다기능 스위치", "Multifunction switch", "Lenkstockschalter", "Commodo", "Mando combinado", "マルチファンクションスイッチ", "组合开关", "Подрулевой переключатель"}},
    {{"정션 박스", "Junction box", "Sicherungskasten", "Boîte à fusibles", "Caja de fusibles", "ジャンクションボックス", "继电器盒", "Блок предохранителей"}},
};
const Text kG625[] = {
    {{"오디오 유닛", "Audio unit", "Radio", "Autoradio", "Radio", "オーディオユニット", "音响主机", "Магнитола"}},
    {{"스피커", "Speakers", "Lautsprecher", "Haut-parleurs", "Altavoces", "スピーカー", "扬声器", "Динамики"}},
    {{"안테나", "Antenna", "Antenne", "Antenne", "Antena", "アンテナ", "天线", "Антенна"}},
};
const Text kG630[] = {
    {{"히터 유닛", "Heater unit", "Heizgerät", "Bloc de chauffage", "Unidad de calefacción", "ヒーターユニット", "暖风总成", "Отопитель"}},
    {{"에어컨 컴프레서", "A/C compressor", "Klimakompressor", "Compresseur de climatisation", "Compresor del aire acondicionado", "エアコンコンプレッサー", "空调压缩机", "Компрессор кондиционера"}},
    {{"블로어", "Blower", "Gebläse", "Pulseur", "Ventilador", "ブロワー", "鼓风机", "Вентилятор отопителя"}},
};

// Links main group, unit group and groups. The first digit of a code goes with the Large value: 1
// EN, 2 MI, 3 CH, 4 BO, 5 TR, 6 EL. Under each digit the codes run from 10 to 30 in steps of five,
// which makes five rows per main group and 30 in all. Digit and Large are both typed by hand, so a
// new row has to keep them in agreement. The last field names the array with the same number,
// declared earlier; giving 320 the array kG325 would still compile and put the brakes under
// steering.
const UnitGroupDef kUnitGroups[] = {
    {"110", Large::EN, {{"엔진 어셈블리", "Engine assembly", "Motor komplett", "Moteur complet", "Motor completo", "エンジンアッセンブリー", "发动机总成", "Двигатель в сборе"}}, kG110},
    {"115", Large::EN, {{"실린더 블록 & 헤드", "Cylinder block & head", "Zylinderblock und -kopf", "Bloc-cylindres et culasse", "Bloque y culata", "シリンダーブロック&ヘッド", "气缸体和气缸盖", "Блок и головка цилиндров"}}, kG115},
    {"120", Large::EN, {{"윤활 & 냉각", "Lubrication & cooling", "Schmierung und Kühlung", "Lubrification et refroidissement", "Lubricación y refrigeración", "潤滑&冷却", "润滑和冷却", "Смазка и охлаждение"}}, kG120},
    {"125", Large::EN, {{"연료 장치", "Fuel system", "Kraftstoffsystem", "Circuit de carburant", "Sistema de combustible", "燃料系統", "燃油系统", "Топливная система"}}, kG125},
    {"130", Large::EN, {{"흡기 & 배기", "Intake & exhaust", "Ansaug- und Abgasanlage", "Admission et échappement", "Admisión y escape", "吸気&排気", "进气和排气", "Впуск и выпуск"}}, kG130},
    {"210", Large::MI, {{"수동 변속기", "Manual transmission", "Schaltgetriebe", "Boîte de vitesses manuelle", "Caja de cambios manual", "マニュアルトランスミッション", "手动变速器", "Механическая коробка передач"}}, kG210},
    {"215", Large::MI, {{"자동 변속기", "Automatic transmission", "Automatikgetriebe", "Boîte de vitesses automatique", "Caja de cambios automática", "オートマチックトランスミッション", "自动变速器", "Автоматическая коробка передач"}}, kG215},
    {"220", Large::MI, {{"클러치", "Clutch", "Kupplung", "Embrayage", "Embrague", "クラッチ", "离合器", "Сцепление"}}, kG220},
    {"225", Large::MI, {{"드라이브 샤프트 & 액슬", "Drive shaft & axle", "Antriebswellen und Achse", "Arbres de transmission et essieu", "Palieres y eje", "ドライブシャフト&アクスル", "驱动轴和车桥", "Приводные валы и мост"}}, kG225},
    {"230", Large::MI, {{"트랜스퍼", "Transfer case", "Verteilergetriebe", "Boîte de transfert", "Caja de transferencia", "トランスファー", "分动器", "Раздаточная коробка"}}, kG230},
    {"310", Large::CH, {{"프런트 서스펜션", "Front suspension", "Vorderachsaufhängung", "Suspension avant", "Suspensión delantera", "フロントサスペンション", "前悬架", "Передняя подвеска"}}, kG310},
    {"315", Large::CH, {{"리어 서스펜션", "Rear suspension", "Hinterachsaufhängung", "Suspension arrière", "Suspensión trasera", "リヤサスペンション", "后悬架", "Задняя подвеска"}}, kG315},
    {"320", Large::CH, {{"스티어링", "Steering", "Lenkung", "Direction", "Dirección", "ステアリング", "转向系统", "Рулевое управление"}}, kG320},
    {"325", Large::CH, {{"브레이크", "Brakes", "Bremsen", "Freins", "Frenos", "ブレーキ", "制动系统", "Тормоза"}}, kG325},
    {"330", Large::CH, {{"휠 & 타이어", "Wheels & tyres", "Räder und Reifen", "Roues et pneus", "Ruedas y neumáticos", "ホイール&タイヤ", "车轮和轮胎", "Колёса и шины"}}, kG330},
    {"410", Large::BO, {{"바디 패널", "Body panels", "Karosserieteile", "Panneaux de carrosserie", "Paneles de carrocería", "ボデーパネル", "车身钣金", "Панели кузова"}}, kG410},
    {"415", Large::BO, {{"도어", "Doors", "Türen", "Portes", "Puertas", "ドア", "车门", "Двери"}}, kG415},
    {"420", Large::BO, {{"후드 & 펜더", "Hood & fenders", "Motorhaube und Kotflügel", "Capot et ailes", "Capó y aletas", "フード&フェンダー", "发动机罩和翼子板", "Капот и крылья"}}, kG420},
    {"425", Large::BO, {{"범퍼", "Bumpers", "Stoßfänger", "Pare-chocs", "Parachoques", "バンパー", "保险杠", "Бамперы"}}, kG425},
    {"430", Large::BO, {{"글라스 & 미러", "Glass & mirrors", "Scheiben und Spiegel", "Vitrages et rétroviseurs", "Cristales y retrovisores", "ガラス&ミラー", "玻璃和后视镜", "Стёкла и зеркала"}}, kG430},
    {"510", Large::TR, {{"내장 트림", "Interior trim", "Innenverkleidung", "Garnissage intérieur", "Guarnecido interior", "内装トリム", "内饰板", "Внутренняя обивка"}}, kG510},
    {"515", Large::TR, {{"시트", "Seats", "Sitze", "Sièges", "Asientos", "シート", "座椅", "Сиденья"}}, kG515},
    {"520", Large::TR, {{"인스트루먼트 패널", "Instrument panel", "Armaturentafel", "Planche de bord", "Salpicadero", "インストルメントパネル", "仪表板", "Приборная панель"}}, kG520},
    {"525", Large::TR, {{"외장 트림", "Exterior trim", "Außenverkleidung", "Garnitures extérieures", "Embellecedores exteriores", "外装トリム", "外饰", "Наружная отделка"}}, kG525},
    {"530", Large::TR, {{"카펫 & 방음재", "Carpets & insulation", "Teppiche und Dämmung", "Moquettes et isolation", "Alfombras y aislamiento", "カーペット&インシュレーター", "地毯和隔音材料", "Ковры и шумоизоляция"}}, kG530},
    {"610", Large::EL, {{"램프", "Lamps", "Leuchten", "Éclairage", "Faros y pilotos", "ランプ", "灯具", "Фонари и фары"}}, kG610},
    {"615", Large::EL, {{"와이어링", "Wiring", "Kabelbäume", "Faisceaux électriques", "Cableado", "ワイヤリング", "线束", "Электропроводка"}}, kG615},
    {"620", Large::EL, {{"스위치 & 릴레이", "Switches & relays", "Schalter und Relais", "Commandes et relais", "Interruptores y relés", "スイッチ&リレー", "开关和继电器", "Выключатели и реле"}}, kG620},
    {"625", Large::EL, {{"오디오 & 내비게이션", "Audio & navigation", "Audio und Navigation", "Audio et navigation", "Audio y navegación", "オーディオ&ナビゲーション", "音响和导航", "Аудио и навигация"}}, kG625},
    {"630", Large::EL, {{"히터 & 에어컨", "Heating & air conditioning", "Heizung und Klimaanlage", "Chauffage et climatisation", "Calefacción y aire acondicionado", "ヒーター&エアコン", "暖风和空调", "Отопление и кондиционер"}}, kG630},
};

// The first string is the colour's own code, the next two are the codes of its paints. A single
// colour repeats its own code there and gives the same RGB triple twice, so both kinds of row can
// be read alike. A two-tone row borrows from the single ones: WNK joins WAW and NKA, taking 246,
// 246, 242 from the first and 22, 22, 26 from the second. These are copies, so a new shade for NKA
// has to be entered in NKA, WNK and RNK. Colour names are in English only, unlike the texts above.
const ExteriorColourDef kExterior[] = {
    {"WAW", "WAW", "WAW", "Polar White", "", {246, 246, 242}, {246, 246, 242}},
    {"NKA", "NKA", "NKA", "Phantom Black", "", {22, 22, 26}, {22, 22, 26}},
    {"S3S", "S3S", "S3S", "Sleek Silver", "", {188, 191, 196}, {188, 191, 196}},
    {"T2G", "T2G", "T2G", "Titanium Grey", "", {96, 100, 106}, {96, 100, 106}},
    {"R4R", "R4R", "R4R", "Fiery Red", "", {176, 22, 30}, {176, 22, 30}},
    {"B5B", "B5B", "B5B", "Ocean Blue", "", {26, 62, 138}, {26, 62, 138}},
    {"O6O", "O6O", "O6O", "Sunset Orange", "", {218, 108, 28}, {218, 108, 28}},
    {"G8G", "G8G", "G8G", "Forest Green", "", {38, 88, 58}, {38, 88, 58}},
    {"WNK", "WAW", "NKA", "Polar White", "Phantom Black", {246, 246, 242}, {22, 22, 26}},
    {"RNK", "R4R", "NKA", "Fiery Red", "Phantom Black", {176, 22, 30}, {22, 22, 26}},
};

// Each row has a single RGB triple, even RDB: its name says red and black, but 150, 32, 34
// describes the red alone. None of these codes occurs in kExterior, so the two colour lists do not
// overlap.
const InteriorColourDef kInterior[] = {
    {"BLK", "Black", {30, 30, 32}},
    {"BGE", "Beige", {204, 184, 152}},
    {"GRY", "Grey", {128, 128, 130}},
    {"BRN", "Brown", {110, 72, 46}},
    {"RDB", "Red & black", {150, 32, 34}},
};
// clang-format on

} // namespace

// The span takes its length from the array, so a new row reaches callers without a count to
// update. Nothing is copied: the span points at an array that lives as long as the program and may
// be kept.
std::span<const HeadingDef> headings() {
    return kHeadings;
}
// Gives the values of all headings in one run. A caller that wants a single heading has to compare
// the position of each row; 05, for instance, matches LH and RH.
std::span<const AttributeDef> attributes() {
    return kAttributes;
}
// Main groups are represented unevenly: 17 of the 43 rows belong to EL and one to MI. An even draw
// by index therefore favours EL.
std::span<const OptionDef> options() {
    return kOptions;
}
// Korea is included, as the first of 18 rows. A caller that wants foreign markets only has to
// leave out KOR itself.
std::span<const NationDef> nations() {
    return kNations;
}
// Rows come sorted by code, and so also grouped by main group, since the first digit stands for
// it. The names of the groups are reached through the last field of each row.
std::span<const UnitGroupDef> unitGroups() {
    return kUnitGroups;
}
// Single and two-tone colours come mixed in one list, eight single ones followed by two two-tone
// ones. They can be told apart by comparing the two paint codes, which differ only in WNK and RNK.
std::span<const ExteriorColourDef> exteriorColours() {
    return kExterior;
}
// The rows say nothing about which interior goes with which exterior colour; such a pairing has to
// be made by the caller.
std::span<const InteriorColourDef> interiorColours() {
    return kInterior;
}
// The index of an entry in this span is the number that isHardwareName expects, so a caller that
// filters or sorts the names must keep the original index.
std::span<const Text> partNames() {
    return kPartNames;
}
// Tests the position and not the text, relying on the hardware names standing first in kPartNames.
// 0 and 7 give true, -1 and 8 give false. There is no check against the length of the table, so an
// index beyond its end also just gives false and does not prove that such a name exists.
bool isHardwareName(int partNameIndex) {
    return partNameIndex >= 0 && partNameIndex < kHardwareNames;
}

// Scans the table from the top and returns the first row where both strings match. The comparison
// is exact and case-sensitive, so dt with 4W finds nothing while DT with 4W finds the second row.
// Both parts are needed because a value's code has its meaning under its heading. The pointer
// leads into the constant table: it stays valid for the whole run, and the caller must not delete
// it.
const AttributeDef* findAttribute(const QString& position, const QString& code) {
    for (const AttributeDef& a : kAttributes)
        if (position == QLatin1String(a.position) && code == QLatin1String(a.code)) return &a;
    // Also the result when each string exists but not as a pair: 01 with M5 ends here, since M5
    // belongs to 02.
    return nullptr;
}

// Searches by code alone, row by row, with an exact and case-sensitive comparison: ABS1 matches at
// once, MTA1 only after the 42 rows before it. Code that looks up many options may prefer to keep
// the returned pointer, which stays valid as the table never moves.
const OptionDef* findOption(const QString& code) {
    for (const OptionDef& o : kOptions)
        if (code == QLatin1String(o.code)) return &o;
    // An unknown code is an ordinary outcome and not an error, so callers have to test the pointer
    // before they read the option.
    return nullptr;
}

// Expects the three-letter code, such as DEU; the shared second string, such as E10, is not
// searched and finds nothing. The VIN writer uses this to turn the first nation of a model into a
// country name.
const NationDef* findNation(const QString& code) {
    for (const NationDef& n : kNations)
        if (code == QLatin1String(n.code)) return &n;
    // The VIN writer tests for this null and then leaves the nation name empty; other callers need
    // a similar check before using the row.
    return nullptr;
}

} // namespace gendata
