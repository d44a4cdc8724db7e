"""Pictures, tunes and sounds drawn and composed by code, for the example scenario."""
