"""PhoneVersion: the data version of each phone table, as `quenlo-find --version` prints it.

Format: GBK "name=version" rows ended by CR LF, the City table's format.
"""

from . import landline, phone
from .common import encode_text_table
from .segments import read_segments

CITY_TABLE_VERSION = "2011"


def build(names):
    segments = len(read_segments())
    codes, older = landline.rows_by_code(names)
    return encode_text_table([
        ("phone", f"{phone.VERSION} ({segments:,} segments)"),
        ("landline", f"{phone.VERSION} ({len(codes) - len(older)} area codes), "
                     f"{CITY_TABLE_VERSION} City table ({len(older)} older area codes)"),
    ])
