"""Short forms of place names, as the postcode rows write them ("呼和浩特市" -> "呼和浩特")."""

ETHNIC_GROUPS = sorted(
    """蒙古 回 藏 维吾尔 苗 彝 壮 布依 朝鲜 满 侗 瑶 白 土家 哈尼 哈萨克 傣 黎 傈僳 佤 畲 高山
    拉祜 水 东乡 纳西 景颇 柯尔克孜 土 达斡尔 仫佬 羌 布朗 撒拉 毛南 仡佬 锡伯 阿昌 普米 塔吉克 怒
    乌孜别克 俄罗斯 鄂温克 德昂 保安 裕固 京 塔塔尔 独龙 鄂伦春 赫哲 门巴 珞巴 基诺 各""".split(),
    key=len, reverse=True)

AUTONOMY_SUFFIXES = ("自治州", "自治县", "自治旗")
PLAIN_SUFFIXES = ("新区", "林区", "特区", "地区", "矿区", "市", "县", "区", "盟")
SHORTEST = 2


def strip_ethnic_groups(name):
    """Removes the names of the peoples that end an autonomous unit's name ("黔南布依族苗族")."""
    changed = True
    while changed:
        changed = False
        for group in ETHNIC_GROUPS:
            for word in (group + "族", group):
                if name.endswith(word) and len(name) - len(word) >= SHORTEST:
                    name = name[: -len(word)]
                    changed = True
                    break
            if changed:
                break
    return name


def short_name(name):
    """The place name without its administrative suffix, unless too little would remain."""
    for suffix in AUTONOMY_SUFFIXES:
        if name.endswith(suffix):
            # A unit named after its people alone keeps the people's name ("鄂温克族" -> "鄂温克").
            return strip_ethnic_groups(name[: -len(suffix)]).removesuffix("族")
    for suffix in PLAIN_SUFFIXES:
        if name.endswith(suffix) and len(name) - len(suffix) >= SHORTEST:
            return name[: -len(suffix)]
    return name
