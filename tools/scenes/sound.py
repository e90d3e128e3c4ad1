"""The sound every scene shares: a copy of the sound manager's template (its two sources and
the interface, mission and theme clips, data/resources/templates/Sound/SoundManager.json) and
the click of a scene's buttons."""


def sound_manager():
    return {"template": "templates/Sound/SoundManager", "name": "SoundManager"}


def button_clicks(buttons):
    """A SoundButtonsEvent: each listed UIButton (a reference path) clicks when pressed."""
    return {"type": "SoundButtonsEvent", "buttons": list(buttons)}
