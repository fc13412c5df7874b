import { NgModule } from '@angular/core';
import { RouterModule } from '@angular/router';

import { QorComponentsComponent } from './qor-components.component';

/** The lazily loaded demo page of the kit (route "qor-components"). */
@NgModule({
  imports: [RouterModule.forChild([{ path: '', component: QorComponentsComponent }])],
})
export class QorComponentsDemoModule {}
