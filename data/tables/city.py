"""City: long-distance area codes without the leading "0" and the province and city they serve."""

from .common import encode_text_table, read_csv, sort_rows

# The Xinjiang province name is written as the program's own rows write it.
PROVINCE_NAMES = {"新疆维吾尔自治区": "新疆维吾尔族自治区"}

# Codes of the area-code list whose city no source gives (only the province is sourced).
UNSOURCED_CITIES = {"0890", "0899"}

# Three-digit codes that only the 2015 mobile-segment file carries (sources/mobile,
# segments-130-139.phonedat-2015-08.csv, which names 潢川, 荆门 and 咸阳); the full
# names are those of the division list in sources/idcard.
OLDER_CODES = {
    "0397": ("河南省", "潢川县"),
    "0727": ("湖北省", "荆门市"),
    "0910": ("陕西省", "咸阳市"),
}


def city_value(province, city):
    province = PROVINCE_NAMES.get(province, province)
    return f"{province} {city}" if city else province


def area_code_rows():
    for row in read_csv("city/areacodes.csv"):
        if row["areacode"] not in UNSOURCED_CITIES:
            yield row["areacode"], row["province"], row["city"]
    for code, (province, city) in OLDER_CODES.items():
        yield code, province, city


def city_rows():
    """(key, value) rows; the key is the area code without its leading "0"."""
    return sort_rows((code[1:], city_value(province, city)) for code, province, city in area_code_rows())


def build():
    return encode_text_table(city_rows())
