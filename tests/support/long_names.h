#pragma once
// A department and a supplier of 63 characters, the longest the registers take.
#include <string>

inline const std::string kLongDepartment = "株式会社東京中央卸売市場酒類食品部門おもてなし本店" +
                                           std::string("ひばりケ丘ローンプラザ出張所前店") +
                                           "ナショナル・オーストラリア・バンク第一営業部";
inline const std::string kLongSupplier =
    "有限会社酒のやまだ東京中央卸売市場店" + std::string("ひばりケ丘ローンプラザ出張所前") +
    "ナショナル・オーストラリア・バンク・リミテッド東京支店本部室";
