"""Builders of the five reference tables, one module per table."""
