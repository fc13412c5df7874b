import { inject, Injectable } from '@angular/core';
import { BehaviorSubject } from 'rxjs';

import { DisplayConfigService } from '../../config/display/display-config.service';
import type { DisplayTheme } from '../../config/display/qor-display-config';
import { drawUrlSafeId } from '../../data/clock/machine-id';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { DisplayThemeService } from './display-theme.service';
import { readSessionPairs, writeSessionPairs } from './session-list';

export const THEMES_KEY = 'pro-display-themes';

/** The display window's colour themes, kept in session storage, and the one applied. */
@Injectable()
export class ThemeConfigService {
  private readonly shipped = inject(DisplayConfigService).getDisplayConfig().themes;
  private readonly colours = inject(DisplayThemeService);
  private readonly log = LoggerFactory.get('ThemeConfigService');
  private themes = new Map(readSessionPairs<DisplayTheme>(THEMES_KEY) ?? this.pairs(this.shipped));
  private readonly list = new BehaviorSubject<DisplayTheme[]>(this.listThemes());

  readonly themes$ = this.list.asObservable();
  selectedThemeId = 'dark';

  constructor() {
    this.applyTheme('dark');
  }

  getTheme(id: string): DisplayTheme {
    const theme = this.themes.get(id);
    if (!theme) throw new Error(`Theme "${id}" not found`);
    return structuredClone(theme);
  }

  listThemes(): DisplayTheme[] {
    return [...this.themes.values()].map((theme) => structuredClone(theme));
  }

  applyTheme(id: string): void {
    const theme = this.themes.get(id);
    if (!theme) {
      this.log.warn(`Theme "${id}" not found`);
      return;
    }
    this.colours.applyTheme(theme.colors);
    this.selectedThemeId = id;
  }

  saveTheme(theme: DisplayTheme, apply = false): void {
    this.themes.set(theme._id, structuredClone(theme));
    this.changed();
    if (apply) this.applyTheme(theme._id);
  }

  deleteTheme(id: string): void {
    this.themes.delete(id);
    this.changed();
  }

  addTheme(theme: DisplayTheme): DisplayTheme {
    const added = { ...structuredClone(theme), _id: drawUrlSafeId(7) };
    this.themes.set(added._id, added);
    this.changed();
    return structuredClone(added);
  }

  resetThemes(id?: string): void {
    this.themes = new Map(this.pairs(this.shipped));
    this.changed();
    this.applyTheme(id ?? this.selectedThemeId);
  }

  loadExternalThemes(themes: readonly DisplayTheme[]): void {
    this.themes = new Map(this.pairs(themes));
    this.changed();
    this.applyTheme(this.selectedThemeId);
  }

  private pairs(themes: readonly DisplayTheme[]): [string, DisplayTheme][] {
    return themes.map((theme) => [theme._id, structuredClone(theme)]);
  }

  private changed(): void {
    writeSessionPairs(THEMES_KEY, this.themes);
    this.list.next(this.listThemes());
  }
}
