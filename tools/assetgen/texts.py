"""What the pictures say, in English and in Chinese."""

TEXTS = {
    "play": ("PLAY", "开始"),
    "shop": ("SHOP", "商店"),
    "share": ("SHARE", "分享"),
    "moregames": ("MORE GAMES", "更多游戏"),
    "next": ("NEXT", "下一关"),
    "replay": ("REPLAY", "重玩"),
    "selectlevel": ("LEVELS", "选关"),
    "skiplevel": ("SKIP LEVEL", "跳过本关"),
    "choose": ("CHOOSE", "选择"),
    "best_score": ("BEST:", "最高分:"),
    "cur_score": ("SCORE:", "本次得分:"),
    "congratulations": ("Congratulations!", "恭喜过关!"),
    "goodjob": ("Good Job! All done!", "太棒了! 全部通关!"),
    "title": ("Swingberry", "摇摆橙子"),
    "exitnotice": ("Leave the game?", "要退出游戏吗?"),
    "ropenotice": ("Pick a rope and an outfit", "挑选绳子和装扮"),
    "hintnotice": ("Watch a short video to unlock it", "观看一段短视频即可解锁"),
    "adtime": ("An ad is coming up...", "广告即将开始..."),
    "help4": ("Tilt to swing the orange!", "倾斜手机, 让橙子摆起来!"),
}

# Pictures that exist in Chinese only.
CN_ONLY = {
    "about_share": "分享",
    "about_more": "更多游戏",
    "about_menu": "主菜单",
    "userrule": "用户协议",
    "privacy": "隐私政策",
    "status": ("最高分", "关卡", "得分"),
    "chapter": ("第", "章"),
    "game_notice": "健康游戏忠告\n抵制不良游戏, 拒绝盗版游戏。注意自我保护, 谨防受骗上当。\n"
                   "适度游戏益脑, 沉迷游戏伤身。合理安排时间, 享受健康生活。",
    "agenotice": ("8+", "适龄提示"),
}


def text(key, lang):
    english, chinese = TEXTS[key]
    return chinese if lang == "cn" else english
