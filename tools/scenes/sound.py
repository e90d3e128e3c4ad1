"""The sound every scene shares: a copy of the sound manager's template (its two sources and
the interface, mission and theme clips, data/resources/templates/Sound/SoundManager.json) and
the click of a scene's buttons."""


def sound_manager():
    return {"template": "templates/Sound/SoundManager", "name": "SoundManager"}


def player_listener():
    """The scene's listener, a child of the player's object: sounds are heard from the player's
    plane, facing the way the side camera looks (so screen right is the listener's right)."""
    return {"name": "Listener", "rotation": [0, 270, 0], "components": [
        {"type": "AudioListener"},
        {"type": "PlayerAudioListener", "audioListenerLocation": "."}]}


def button_clicks(buttons):
    """A SoundButtonsEvent: each listed UIButton (a reference path) clicks when pressed."""
    return {"type": "SoundButtonsEvent", "buttons": list(buttons)}
