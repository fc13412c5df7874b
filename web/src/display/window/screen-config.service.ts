import { Injectable } from '@angular/core';
import { BehaviorSubject } from 'rxjs';

import type { DisplayScreen } from '../../config/display/qor-display-config';
import { drawUrlSafeId } from '../../data/clock/machine-id';
import { readSessionPairs, writeSessionPairs } from './session-list';

export const SCREENS_KEY = 'pro-display-screens';
const DEFAULT_SCREEN_ID = 'default';

/** The display window's screens, kept for the window's life in session storage, and the one chosen. */
@Injectable()
export class ScreenConfigService {
  private screens = new Map(readSessionPairs<DisplayScreen>(SCREENS_KEY) ?? []);
  private readonly list = new BehaviorSubject<DisplayScreen[]>(this.listScreens());

  readonly screens$ = this.list.asObservable();
  selectedScreenId = DEFAULT_SCREEN_ID;

  getScreen(id: string): DisplayScreen {
    const screen = this.screens.get(id);
    if (!screen) throw new Error(`Screen "${id}" not found`);
    return structuredClone(screen);
  }

  selectScreen(id: string): void {
    this.selectedScreenId = id;
  }

  listScreens(): DisplayScreen[] {
    return [...this.screens.values()].map((screen) => structuredClone(screen));
  }

  saveScreen(screen: DisplayScreen): void {
    this.screens.set(screen._id, structuredClone(screen));
    this.changed();
  }

  deleteScreen(id: string): void {
    this.screens.delete(id);
    this.changed();
  }

  addScreen(screen: DisplayScreen): DisplayScreen {
    const added = { ...structuredClone(screen), _id: drawUrlSafeId(7) };
    this.screens.set(added._id, added);
    this.changed();
    return structuredClone(added);
  }

  reloadScreenData(): void {
    this.screens = new Map(readSessionPairs<DisplayScreen>(SCREENS_KEY) ?? []);
    if (!this.screens.has(this.selectedScreenId)) this.selectedScreenId = DEFAULT_SCREEN_ID;
    this.list.next(this.listScreens());
  }

  loadExternalScreens(screens: readonly DisplayScreen[]): void {
    this.screens = new Map(screens.map((screen) => [screen._id, structuredClone(screen)]));
    this.changed();
  }

  private changed(): void {
    writeSessionPairs(SCREENS_KEY, this.screens);
    this.list.next(this.listScreens());
  }
}
