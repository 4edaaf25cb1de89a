"""The game font: Comfortaa Bold (Debian's fonts-comfortaa, SIL OFL 1.1) under the game's font name."""
import os
import shutil

SOURCE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
LICENCE = "/usr/share/doc/fonts-comfortaa/copyright"


def install(resources):
    for set_name in ("ipad", "iphone"):
        folder = os.path.join(resources, set_name, "fonts")
        os.makedirs(folder, exist_ok=True)
        shutil.copyfile(SOURCE, os.path.join(folder, "minijianhupo.ttf"))
        with open(LICENCE) as f:
            licence = f.read()
        with open(os.path.join(folder, "minijianhupo-LICENSE.txt"), "w") as f:
            f.write("minijianhupo.ttf is an unmodified copy of Comfortaa Bold by Johan Aakerlund,\n"
                    "from Debian's fonts-comfortaa package, used under the SIL Open Font License 1.1.\n\n")
            f.write(licence)
