"""What the scenes are made of: light, sky, water, rock, plants and things."""
