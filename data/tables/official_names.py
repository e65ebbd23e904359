"""Today's official names of provinces and cities, from the 2025 edition of the division list
(sources/idcard/divisions-history.csv), for every place the phone tables name.

The sources name places in short or old forms ("广东" "广州", "湖北省" "襄樊市"). A name maps to a
province, and within it to a prefecture-level unit or a county-level unit the province administers
itself (仙桃市, 石河子市), by its full name or its short form (names.short_name). Names that match
neither are mapped by CITY_ALIASES, an explicit table: old names, county-level cities and towns the
sources name instead of their prefecture, and abbreviations. A municipality is its own city
("北京市" "北京市"), so every geographic record names both a province and a city.
"""

from .divisions import division_rows
from .names import short_name

MUNICIPALITIES = ("11", "12", "31", "50")
PROVINCE_SUFFIXES = ("特别行政区", "自治区", "省", "市")
PROVINCE_PEOPLES = ("壮族", "回族", "维吾尔")

# Place named by a source -> the 2025 unit it lies in, within the same province.
CITY_ALIASES = {
    # Former names of the prefecture.
    "襄樊": "襄阳市", "思茅": "普洱市",
    # Former prefectures merged into another.
    "巢湖": "合肥市", "莱芜": "济南市",
    # Abbreviations of autonomous prefectures.
    "克州": "克孜勒苏柯尔克孜自治州", "博州": "博尔塔拉蒙古自治州", "巴州": "巴音郭楞蒙古自治州",
    # County-level cities, districts and towns named instead of their prefecture.
    "临河": "巴彦淖尔市", "海拉尔": "呼伦贝尔市", "乌兰浩特": "兴安盟", "集宁": "乌兰察布市",
    "珲春": "延边朝鲜族自治州", "梅河口": "通化市", "西昌": "凉山彝族自治州",
    "博乐": "博尔塔拉蒙古自治州", "奎屯": "伊犁哈萨克自治州", "库尔勒": "巴音郭楞蒙古自治州",
    "潢川": "信阳市", "吉首": "湘西土家族苗族自治州", "格尔木": "海西蒙古族藏族自治州",
    "海晏": "海北藏族自治州",
    # 江汉油田 lies in 潜江; 雄安新区's three counties are filed under 保定.
    "江汉": "潜江市", "雄安": "保定市",
}


def province_short(name):
    for suffix in PROVINCE_SUFFIXES:
        if name.endswith(suffix) and len(name) > len(suffix) + 1:
            name = name[: -len(suffix)]
            break
    for people in PROVINCE_PEOPLES:
        name = name.removesuffix(people)
    return name


class OfficialNames:
    """Maps the sources' (province, city) to today's official pair."""

    def __init__(self):
        today = [row for row in division_rows() if row["last_year"] == "current"]
        self.provinces = {}  # full or short name -> code prefix
        self.cities = {}  # (code prefix, full or short name) -> official name
        for row in today:
            if row["level"] == "province":
                self.provinces[row["name"]] = row["code"][:2]
                self.provinces[province_short(row["name"])] = row["code"][:2]
        self.province_names = {row["code"][:2]: row["name"] for row in today
                               if row["level"] == "province"}
        for row in today:
            own_city = row["level"] == "prefecture" or row["code"][2:4] == "90"
            if own_city:
                for name in (row["name"], short_name(row["name"])):
                    self.cities.setdefault((row["code"][:2], name), row["name"])
        self.all_names = {row["name"] for row in today}

    def place(self, province, city):
        """(province, city) as the 2025 division list names them; KeyError when unmapped."""
        code = self.provinces[province]
        province = self.province_names[code]
        if code in MUNICIPALITIES:
            return province, province
        bare = CITY_ALIASES.get(short_name(city), CITY_ALIASES.get(city))
        if bare:
            if bare not in self.all_names:
                raise KeyError(f"{bare} is no name of the 2025 division list")
            return province, bare
        for name in (city, short_name(city)):
            if (code, name) in self.cities:
                return province, self.cities[code, name]
        raise KeyError(f"{province} {city}")

    def mapper(self):
        """place() that gathers the names it cannot map instead of raising at the first."""
        unmapped = set()

        def place(province, city):
            try:
                return self.place(province, city)
            except KeyError:
                unmapped.add((province, city))
                return province, city

        return place, unmapped
